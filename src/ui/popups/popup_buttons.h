#pragma once

#include <string>

#include "ui/popups/popup_base_controller.h"

// Shows a popup of the registry; an unknown name shows nothing.
class OpenPopupController : public Component {
public:
    void OpenPopup(const std::string& popupName);
};

// Toggles a popup that it is wired to.
class BasePopupButtonController : public Component {
public:
    void OnStart() override { pbc = ContainerPopupToOpen->Get<PopupBaseController>(); }
    void TogglePopup() { pbc->ToggleVisibility(); }

    Ref<Node> ContainerPopupToOpen;

protected:
    Ref<PopupBaseController> pbc;
};

// Switches off an inner panel of a popup, with no animation, sound or event.
class CloseInnerPopup : public Component {
public:
    void ClosePopup() { GetNode().SetActive(false); }
};
