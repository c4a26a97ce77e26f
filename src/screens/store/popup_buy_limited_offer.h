/*
 * Declares the starter pack's popup, whose ToggleVisibility renews price and countdown on the way
 * to opening.
 */
#pragma once

#include "ui/popups/popup_base_controller.h"

class RotateAnimationBehaviour;
class TimerBehaviour;

// Sells the starter pack while its offer runs.
class PopupBuyLimitedOffer : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupStarterPack";

    void Init();
    // Shows the countdown and buy button, or with false the ended notice in their place.
    void EnableTimedElements(bool show);
    void TimesUp();
    void BuyOffer();

    void ToggleVisibility() override;
    void OnCreate() override;

    Ref<Label> price;
    Ref<TimerBehaviour> timerBehaviour;
    Ref<Node> limitedOfferButton;
    Ref<Node> timerText;
    Ref<Node> timerEnded;
    Ref<RotateAnimationBehaviour> livingClock;
};
