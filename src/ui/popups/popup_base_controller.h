#pragma once

#include "engine/prelude.h"

class PopupAnimationsBehaviour;

// Base of every game popup. It sits on a node that stays active, so it starts while its popup is still hidden.
class PopupBaseController : public Component {
public:
    // A queueable popup was closed through HidePopup.
    static Event<>& OnPopupClose();
    // With true when a popup begins to show, with false when one has finished hiding.
    static Event<bool, Ref<Node>>& OnPopupToggling();

    // Never raises OnPopupClose, and goes through neither of the two below.
    virtual void ToggleVisibility();
    virtual void HidePopup();
    virtual void ShowPopup();

    bool IsVisible() const { return visible; }
    // Closed, but still on its way off the screen; the next popup of a chain opens once it has gone.
    bool IsLeaving() const;
    void CallHideCallbcack();

    bool queueable = false;
    Ref<PopupAnimationsBehaviour> popupAnimationBehaviorObject;

protected:
    bool visible = false;

private:
    void Show();
    void Hide();
};

// Swallows every touch while an advertisement or a purchase runs.
class PopupBlockingOverlay : public PopupBaseController {};
