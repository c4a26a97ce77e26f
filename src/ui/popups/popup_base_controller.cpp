/*
 * Holds a popup's open state and keeps its animation, its sound and PopupManager's list in step
 * with it. Opening raises the toggling event at once; closing raises it only when the animation
 * calls back through CallHideCallbcack. Both events are shared by all popups, so a listener tells
 * them apart by the node it receives.
 */
#include "ui/popups/popup_base_controller.h"

#include "services/audio/audio_manager.h"
#include "ui/popups/popup_animations_behaviour.h"
#include "ui/popups/popup_manager.h"

namespace {

struct PopupEvents {
    Event<> close;
    Event<bool, Ref<Node>> toggling;
};

}  // namespace

Event<>& PopupBaseController::OnPopupClose() {
    return RunLocal<PopupEvents>().close;
}

Event<bool, Ref<Node>>& PopupBaseController::OnPopupToggling() {
    return RunLocal<PopupEvents>().toggling;
}

void PopupBaseController::ToggleVisibility() {
    visible ? Hide() : Show();
}

void PopupBaseController::HidePopup() {
    Hide();
    // Hide has already taken this popup off the open list, although its panel is still springing
    // away.
    if (queueable) OnPopupClose().Raise();
}

void PopupBaseController::ShowPopup() {
    Show();
}

bool PopupBaseController::IsLeaving() const {
    return !visible && popupAnimationBehaviorObject && popupAnimationBehaviorObject->IsHiding();
}

void PopupBaseController::CallHideCallbcack() {
    OnPopupToggling().Raise(false, GetNode());
}

void PopupBaseController::Show() {
    visible = true;
    PopupManager::Instance()->EnqueuePopup(*this);
    popupAnimationBehaviorObject->Show();
    PlaySound("OpenPopup");
    GetNode().SetAsLastSibling();
    OnPopupToggling().Raise(true, GetNode());
}

void PopupBaseController::Hide() {
    // Drops at once, before the animation ends, so a toggle during the hide shows the popup again.
    visible = false;
    popupAnimationBehaviorObject->Hide(*this);
    PopupManager::Instance()->DequeuePopup(*this);
    PlaySound("ClosePopup");
}
