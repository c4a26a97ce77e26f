#pragma once

#include "engine/runtime.h"
#include "ui/popups/popup_base_controller.h"

// What the back key asks when no popup is open.
class PopupQuitGameController : public PopupBaseController {
public:
    void QuitGame() { engine::TheApplication().Quit(); }
};
