#pragma once

#include <functional>

#include "ui/popups/popup_base_controller.h"

// States what a video pays, and starts it through the WatchAdBehaviour on its node.
class PopupConfirmAdWatchController : public PopupBaseController {
public:
    static constexpr char kName[] = "PopupConfirmAdWatch";

    // Pays, once ready, the coins of a video whose answer could not.
    void OnStart() override;
    void Init(int coins, std::function<void(bool)> afterWatching);
    void OnWatchAdTap();

    Event<> OnFinishConfirmedAdWatch;  // After every video started here, watched or not.

    // Optional.
    Ref<Label> coinsToRewardText;
    Ref<Label> coinsToRewardButtonText;

private:
    void AfterVideo(bool watched);

    int coinsAmount = 0;
    std::function<void(bool)> actionAfterWatchingAd;
};
