#pragma once

#include "ui/adaptation/store_adapters.h"
#include "ui/popups/popup_base_controller.h"

// "Are you having fun?" Only those who say yes are asked for a rating.
class PopupFunController : public PopupBaseController {
public:
    void OnYesTap();
    void OnNoTap() { ToggleVisibility(); }
};

class RateUsPopupController : public PopupBaseController, public StoreButtons {
public:
    // Counts as rated even when a minor then declines to leave the game.
    void RateUs();

    void OnStart() override { ShowButtonOfThisStore(); }
};
