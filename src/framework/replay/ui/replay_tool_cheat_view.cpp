#include "framework/replay/ui/replay_tool_cheat_view.h"

namespace Brasswick::OrvelFramework::ReplayInputsSystem::UI {

Event<bool>& ReplayToolCheatView::OnShowReplaySystemUI() {
    struct ShowEvent : Event<bool> {};
    return RunLocal<ShowEvent>();
}

void ReplayToolCheatView::OnStart() {
    showReplayUI->onClick.Subscribe(*this, &ReplayToolCheatView::ShowCanvas);
    hideReplayUI->onClick.Subscribe(*this, &ReplayToolCheatView::HideCanvas);
}

}  // namespace Brasswick::OrvelFramework::ReplayInputsSystem::UI
