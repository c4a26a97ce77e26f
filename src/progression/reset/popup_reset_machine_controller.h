#pragma once

#include "ui/popups/popup_base_controller.h"

class LivePrice;
class NotEnoughCoinsTextTinting;
class PayWithAdCooldownController;
class ResetMachineTimerController;

// Refills the machine ahead of its timer: for free, for a price, or for a video.
class PopupResetMachineController : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupResetMachine";

    void ResetMachineForFree();
    void ChargeGemsAndResetTheMachine();  // In the machine's reset currency, which may also be coins.
    void ResetMachineViewingAd();
    void ResetMachineAfterVideo();  // Once the video's machine has been put on its cooldown.
    void ResetMachine();

    void RefreshResettingContents();
    void DisplayFreeElements(bool show);

    void ToggleVisibility() override;
    void HidePopup() override;
    void ShowPopup() override;
    void OnStart() override { StartRoutine(PayForUnansweredVideo()); }

    Ref<Node> currencyImage;
    Ref<Label> currencyAmount;
    Ref<Label> currencyButtonAmount;
    Ref<Label> currencyName;
    Ref<NotEnoughCoinsTextTinting> notEnoughTextTinting;
    Ref<LivePrice> resetCost;  // The machine's own timer may refill it while this shows, which changes the price.
    Ref<ResetMachineTimerController> resetMachineTimerController;  // Optional.
    Ref<Node> freeButton;
    Ref<Node> freeContentContainer;
    Ref<Node> nonFreeButton;
    Ref<Node> nonFreeContentContainer;
    Ref<Node> buyWithAdButton;
    Ref<PayWithAdCooldownController> cooldownBuyWithAdButton;

private:
    Routine PayForUnansweredVideo();
    void FinishReset();

    bool _isReseting = false;
};
