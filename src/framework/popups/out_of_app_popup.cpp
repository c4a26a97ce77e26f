/*
 * Holds back an action that leaves the game: showing stores it and opens the panel, accepting
 * closes the panel and runs it, and cancelling closes the panel without running it.
 */
#include "framework/popups/out_of_app_popup.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"

namespace Brasswick::CentrilizedManager {

void OutOfAppPopup::Ask(std::function<void()> leave) {
    const auto popup = engine::scenes::FindFirst<OutOfAppPopup>(engine::Search::IncludeInactive);
    if (!popup) return;
    popup->GetNode().SetAsLastSibling();
    popup->Show(std::move(leave));
}

void OutOfAppPopup::Show(std::function<void()> leave) {
    callback_ = std::move(leave);
    panel->SetActive(true);
}

void OutOfAppPopup::Accept() {
    panel->SetActive(false);
    // Called through a copy, since the action may show the popup again and so replace `callback_`
    // while it runs.
    if (const auto leave = callback_) leave();
}

void OutOfAppPopup::Cancel() {
    panel->SetActive(false);
}

void OutOfAppPopup::OnFrame() {
    if (panel->IsActive() && engine::input::TakeBackPress()) Cancel();
}

}  // namespace Brasswick::CentrilizedManager
