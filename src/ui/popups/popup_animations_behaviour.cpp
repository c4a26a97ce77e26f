/*
 * Plays a popup's fade and spring as two tweens, which Show and Hide both kill first, so that the
 * newest call wins. A hide ends in DeactivatePopup once the spring completes, and the popup hears
 * of it only then.
 */
#include "ui/popups/popup_animations_behaviour.h"

#include "ui/popups/popup_base_controller.h"

namespace {

constexpr float kFadeSeconds = 0.1f;
constexpr float kSpringSeconds = 0.15f;
constexpr float kOpeningScale = 0.8f;

}  // namespace

void PopupAnimationsBehaviour::Show() {
    StopTweens();
    GetNode().SetActive(true);
    touches->interactable = true;
    // Starts from fixed values, so a show that cuts off a hide begins again from a clear overlay
    // and a small panel.
    _overlay->alpha = 0;
    fade_ = tween::Fade(*_overlay, originalAlpha, kFadeSeconds);
    spring_ = tween::Scale(_panel->SetScale(kOpeningScale), 1, kSpringSeconds).SetEase(Ease::OutBack);
}

void PopupAnimationsBehaviour::Hide(PopupBaseController& popup) {
    StopTweens();
    touches->interactable = false;
    // The fade is skipped on an inactive view, but the spring still runs, because its completion
    // is what reports the end of the hide.
    if (GetNode().IsActive()) fade_ = tween::Fade(*_overlay, 0, kFadeSeconds);
    spring_ = tween::Scale(*_panel, 0, kSpringSeconds).SetEase(Ease::InBack).OnComplete(popup, [this, &popup] {
        DeactivatePopup(popup);
    });
}

void PopupAnimationsBehaviour::DeactivatePopup(PopupBaseController& popup) {
    GetNode().SetActive(false);
    popup.CallHideCallbcack();
}

void PopupAnimationsBehaviour::StopTweens() {
    fade_.Kill();
    spring_.Kill();
}
