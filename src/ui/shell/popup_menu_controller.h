#pragma once

#include "engine/prelude.h"
#include "ui/popups/popup_base_controller.h"

class NotifyController;

// The menu. Its buttons belong to the features that they open.
class PopupMenuController : public PopupBaseController {};

class MenuButtonController : public Component {
public:
    Ref<NotifyController> notifyController;  // Optional.

    void OnButtonTap();
};
