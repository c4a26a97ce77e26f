#pragma once

#include "ui/popups/popup_base_controller.h"

// Shows a new player the comic. Closing it, in whichever way, ends the tutorial and begins the game.
class PopupTutorialController : public PopupBaseController {
public:
    void ToggleVisibility() override;
    void HidePopup() override;

private:
    void BeginTheGame();
};
