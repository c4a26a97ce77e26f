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
    // Pays the reward's amount in coins for a watched video. Its kind, coins or balloon coins, says what else a late
    // payment does.
    void WatchAdForCoins(video_reward_promise::Reward coinsReward);

    void OpenConfirmationPopup(int coinAmountForPopup);
    void OpenConfirmationPopupForFlyingAd(int coinAmountForPopup) { OpenConfirmationPopup(coinAmountForPopup); }

    std::function<void(bool)> callback;        // Hears how each video ended.
    std::function<void()> onWatchAdImmediate;  // Runs once, when a video or the question is next asked for.
    bool isInteractable = true;

private:
    void AnnounceRequest();
};
