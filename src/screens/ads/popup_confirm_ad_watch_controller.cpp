/*
 * Offers coins for a video and deals with the answer. Init sets the amount and the follow-up, a
 * tap starts the video, and AfterVideo runs the follow-up, shows the coins and begins the rest of
 * the flying button. Coins left over from an earlier promise are paid once the game is ready.
 */
#include "screens/ads/popup_confirm_ad_watch_controller.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_manager.h"
#include "screens/ads/flying_ad_pause.h"
#include "screens/ads/watch_ad_behaviour.h"
#include "screens/rewards/coin_popup_calls.h"

namespace {
constexpr float kBonusPause = 120;

// What follows granted coins, whether the video's answer granted them or a later start did.
void AfterPaying(int coins) {
    ShowGrantedCoins(coins);
    flying_ad_pause::Begin();
}
}  // namespace

void PopupConfirmAdWatchController::OnStart() {
    InitializationManager::WhenReady(*this, [] {
        video_reward_promise::KeepLeftOver(video_reward_promise::Kind::BalloonCoins, [](int coins) {
            // Here the coins have to be given explicitly. AfterVideo gives none itself, as by then
            // the answer has granted them.
            PlayerManager::Instance()->GiveCoins(coins);
            AfterPaying(coins);
        });
    });
}

void PopupConfirmAdWatchController::Init(int coins, std::function<void(bool)> afterWatching) {
    coinsAmount = coins;
    actionAfterWatchingAd = std::move(afterWatching);
    for (const Ref<Label> label : {coinsToRewardText, coinsToRewardButtonText}) {
        if (label) label->SetText(std::to_string(coins));
    }
}

void PopupConfirmAdWatchController::OnWatchAdTap() {
    // Ignores taps that arrive while the popup is not visible.
    if (!visible) return;
    WithholdCoinBonusFor(kBonusPause);
    const auto video = GetNode().Get<WatchAdBehaviour>();
    if (!video) return;
    video->callback = OwnedBy(*this, [this](bool watched) { AfterVideo(watched); });
    // Closes the popup through the immediate callback, separately from the answer that AfterVideo
    // handles.
    video->onWatchAdImmediate = OwnedBy(*this, [this] { HidePopup(); });
    video->WatchAdForCoins({.kind = video_reward_promise::Kind::BalloonCoins, .amount = coinsAmount, .payer = *this});
}

void PopupConfirmAdWatchController::AfterVideo(bool watched) {
    if (actionAfterWatchingAd) actionAfterWatchingAd(watched);
    if (watched) AfterPaying(coinsAmount);
    // Raised last, and for an unwatched video too, so listeners find the follow-up already done.
    OnFinishConfirmedAdWatch.Raise();
}
