/*
 * Plays a rewarded video, or first asks through a popup, and reports to a handler whether it was
 * watched. WatchAdForCoins builds on WatchAd with a handler that pays first and then calls the
 * stored callback.
 */
#include "screens/ads/watch_ad_behaviour.h"

#include "foundation/player/player_manager.h"
#include "progression/catalogs/ad_coins_manager.h"
#include "screens/ads/popup_confirm_ad_watch_controller.h"
#include "screens/ads/rewarded_video.h"
#include "ui/popups/popup_manager.h"

void WatchAdBehaviour::WatchAd(std::function<void(bool)> onWatchingAddHandler, video_reward_promise::Reward promised) {
    // The callback is copied here, so replacing the field while the video plays does not change
    // who hears of it.
    auto answer = [handler = onWatchingAddHandler ? std::move(onWatchingAddHandler) : callback](bool watched) {
        if (handler) handler(watched);
    };
    IsVideoAvailable() ? PlayRewardedVideo(std::move(answer), std::move(promised)) : answer(false);
}

void WatchAdBehaviour::WatchAdForCoins(video_reward_promise::Reward coinsReward) {
    AnnounceRequest();
    WatchAd(
        [self = Ref(*this), coins = coinsReward.amount](bool watched) {
            // The coins are paid even if this component is gone by now; only the callback needs
            // it.
            if (watched) PlayerManager::Instance()->GiveCoins(coins);
            if (self && self->callback) self->callback(watched);
        },
        std::move(coinsReward));
}

void WatchAdBehaviour::OpenConfirmationPopup(int coinAmountForPopup) {
    if (!isInteractable) return;
    AnnounceRequest();
    const auto popup = PopupManager::Find<PopupConfirmAdWatchController>(PopupConfirmAdWatchController::kName);
    if (!popup) return;
    const bool isFlying = coinAmountForPopup == kFlyingAdAmount;
    // An amount of -1 becomes the flying ad's current payout, while 50 is passed on as 50.
    popup->Init(isFlying ? AdCoinsManager::Instance()->GetCoinsForFlyingAd() : coinAmountForPopup, {});
    popup->ToggleVisibility();
}

void WatchAdBehaviour::AnnounceRequest() {
    // The field is emptied before the call, so an action that sets a new one keeps it for the next
    // request.
    if (const auto announce = std::exchange(onWatchAdImmediate, {})) announce();
}
