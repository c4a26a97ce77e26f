/*
 * Offers a minigame for coins; coinsPerGame is both the sum on the label and the sum charged.
 */
#pragma once

#include "ui/popups/popup_base_controller.h"

class GrabButtonBehaviour;

// Charges coins for one drop of the claw.
class PopupChargeCoinsPerPlayController : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupChargeCoinsPerPlay";

    void AcceptChargeButton();

    void OnStart() override;

    Ref<Label> ChargeCoinsAmount;
    Ref<GrabButtonBehaviour> gbb;

private:
    void ReadPrice();

    int coinsPerGame = 0;
};
