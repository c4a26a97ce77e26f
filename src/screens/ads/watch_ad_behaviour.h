#pragma once

#include <functional>

#include "engine/prelude.h"
#include "services/ads/video_reward_promise.h"

// Trades one rewarded video for coins, at once or after asking.
class WatchAdBehaviour : public Component {
public:
    static constexpr int kFlyingAdAmount = -1;  // Stands for whatever the flying button pays now.

    // Answers false at once when there is no video. An empty handler stands for `callback`. A handler that grants
    // something names it, so that it is paid even when the game is killed before it has answered.
    void WatchAd(std::function<void(bool)> onWatchingAddHandler, video_reward_promise::Reward promised = {});
    // Pays the promised coins for a watched video; the promise's kind says what else a late payment does.
    void WatchAd(video_reward_promise::Reward coins);
    void WatchAd(int coinsAmount) { WatchAd(video_reward_promise::Coins(coinsAmount)); }
    void WatchAd();  // For the usual amount.

    void OpenConfirmationPopup(int coinAmountForPopup);
    void OpenConfirmationPopupForFlyingAd(int coinAmountForPopup) { OpenConfirmationPopup(coinAmountForPopup); }

    std::function<void(bool)> callback;        // Hears how each video ended.
    std::function<void()> onWatchAdImmediate;  // Runs once, when a video or the question is next asked for.
    bool isInteractable = true;

private:
    void AnnounceRequest();
};
