#pragma once

#include "engine/prelude.h"

class PopupBaseController;

// Switches a popup's view on and off: the overlay fades and the panel springs.
class PopupAnimationsBehaviour : public Component {
public:
    void Show();  // Also calls off a hide that is still running.
    void Hide(PopupBaseController& popup);
    void DeactivatePopup(PopupBaseController& popup);
    // While the panel springs away. A hide that something cut off is over, whatever became of the view.
    bool IsHiding() const { return spring_.IsActive(); }

    void OnCreate() override { originalAlpha = _overlay->alpha; }

    Ref<CanvasGroup> _overlay;
    Ref<Node> _panel;
    Ref<CanvasGroup> touches;  // Muted while hiding, so that a quick second tap presses nothing twice.

private:
    void StopTweens();

    float originalAlpha = 1;
    Tween fade_;
    Tween spring_;
};
