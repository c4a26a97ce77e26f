#include "services/ads/ad_manager.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_manager.h"
#include "platform/ads.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "services/ads/offer_wall_credit.h"
#include "services/ads/video_reward_promise.h"
#include "services/audio/audio_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/util/util.h"

using platform::Ads;
using platform::Prefs;

namespace {

constexpr char kInAdKey[] = "IsInAd";
// The reward may be reported a little after the video has closed.
constexpr double kRewardGraceSeconds = 1;

void LogAdError(const platform::AdError& error) {
    engine::log::Info("{0} {1} {0}", error.code, error.description);
}

auto Logs(const char* line) {
    return [line] { engine::log::Info("{}", line); };
}

// What a coins promise pays when no answer does.
void GiveCoins(int coins) {
    PlayerManager::Instance()->GiveCoins(coins);
}

}  // namespace

void AdManager::OnEnable() {
    bindings_ = std::make_unique<engine::Object>();
    const engine::Object& owner = *bindings_;
    platform::AdNetwork& ads = Ads();
    ads.onVideoOpened.Subscribe(owner, [this] { RewardedVideoAdOpenedEvent(); });
    ads.onVideoClosed.Subscribe(owner, [this] { RewardedVideoAdClosedEvent(); });
    ads.onVideoRewarded.Subscribe(owner, [this] { RewardedVideoAdRewardedEvent(); });
    ads.onVideoShowFailed.Subscribe(owner, [this](const platform::AdError&) { RewardedVideoInitFailEvent(); });
    ads.onVideoAvailable.Subscribe(owner, [this] { VideoAvailabilityChangedEvent(); });
    ads.onInterstitialReady.Subscribe(owner, [this] { InterstitialAdReadyEvent(); });
    ads.onInterstitialLoadFailed.Subscribe(owner, LogAdError);
    ads.onInterstitialShown.Subscribe(owner, Logs("Succeded"));
    ads.onInterstitialShowFailed.Subscribe(owner, LogAdError);
    ads.onInterstitialClicked.Subscribe(owner, Logs("AdClicked"));
    ads.onInterstitialOpened.Subscribe(owner, Logs("AdOpened"));
    ads.onInterstitialClosed.Subscribe(owner, Logs("AdClosed"));
    ads.onOfferWallCredited.Subscribe(owner, [this](int gems) { OfferWallCreditedEvent(gems); });
    ads.ValidateIntegration();
}

void AdManager::OnDisable() {
    bindings_.reset();
}

// Every player is treated as a child who has not consented.
void AdManager::OnStart() {
    Ads().SetMetadata("is_child_directed", "true");
    Ads().SetConsent(false);
    for (const char* name : {"do_not_sell", "child_directed_treatment", "under_age_of_consent", "child_protection"})
        Ads().SetMetadata(name, "true");
    Ads().Initialise(platform::Settings().Get("ads.appKey"),
                     {platform::AdUnit::RewardedVideo, platform::AdUnit::Interstitial});
    Ads().UseClientSideRewards(true);
    Prefs().SetInt(kInAdKey, 0);
    // Before anything can save the record that promises from older versions are judged by.
    PlayerManager& player = *PlayerManager::Instance();
    if (player.IsReady()) {
        video_reward_promise::AdoptOlderPromises();
    } else {
        player.OnRecordLoaded.Subscribe(*this, video_reward_promise::AdoptOlderPromises);
    }
    StartRoutine(PayForUnansweredVideo());
}

Routine AdManager::PayForUnansweredVideo() {
    co_await InitializationManager::Ready();
    video_reward_promise::KeepLeftOver(video_reward_promise::Kind::Coins, GiveCoins);
}

void AdManager::OnAppPause(bool paused) {
    Ads().SetPaused(paused);
}

void AdManager::RewardWithAd(std::function<void(bool)> onResult, video_reward_promise::Reward promised) {
    if (!rewardedVideoAvailability || isAwaitingAnswer_) return;
    isAwaitingAnswer_ = true;
    AudioManager::Instance()->MuteAll();
    callback = std::move(onResult);
    promised_ = std::move(promised);
    Ads().ShowRewardedVideo();
}

bool AdManager::SettleClosedVideo() {
    if (!closing_.IsRunning()) return false;
    closing_.Stop();
    FinishVideo(rewardUser);
    return true;
}

void AdManager::OnAppQuit() {
    if (SettleClosedVideo()) PlayerManager::Instance()->SavePlayerOnExit();
}

void AdManager::ShowInterstitial() {
    Ads().LoadInterstitial();
}

bool AdManager::interstitialReady() const {
    return Ads().IsInterstitialReady();
}

void AdManager::ShowOfferWall() {
    Ads().ShowOfferWall();
}

void AdManager::GiveGemsReward() {
    totalGemsRewarded =
        offer_wall_credit::Pay([](int gems) { PlayerManager::Instance()->GiveGems(gems, true, true, true); });
}

void AdManager::RewardedVideoAdOpenedEvent() {
    isShowingAd = true;
    rewardUser = false;
    Prefs().SetInt(kInAdKey, 1);
}

void AdManager::RewardedVideoAdRewardedEvent() {
    rewardUser = true;
    if (callback) promiseId_ = video_reward_promise::Make(promised_);
}

void AdManager::RewardedVideoAdClosedEvent() {
    closing_ = After(kRewardGraceSeconds, [this] {
        closing_ = {};
        FinishVideo(rewardUser);
    });
}

void AdManager::VideoAvailabilityChangedEvent() {
    engine::log::Info("Ad availability change, was: {}, now is True", rewardedVideoAvailability ? "True" : "False");
    rewardedVideoAvailability = true;
}

void AdManager::InterstitialAdReadyEvent() {
    onInterstitialLoaded.Raise();
    Ads().ShowInterstitial();
}

void AdManager::OfferWallCreditedEvent(int gems) {
    offer_wall_credit::Add(gems);
    // The gems are here, so the notice that they can take a while is out of date. A second credit must not close the
    // news of the first, as a toggle would.
    if (const auto notice = PopupManager::Find("PopupOfferWallExit"); notice && notice->IsVisible())
        notice->HidePopup();
    if (const auto news = PopupManager::Find("PopupOfferWallSuccess")) news->ShowPopup();
}

void AdManager::FinishVideo(bool rewarded) {
    const auto answer = std::exchange(callback, {});
    const video_reward_promise::Reward promised = std::exchange(promised_, {});
    const std::string promiseId = std::exchange(promiseId_, {});
    const bool isPromised = promised.amount > 0;
    const auto pay = [&] { engine::Guarded(*this, [&] { answer(true); }); };
    if (answer && rewarded && isPromised && promised.payer.HasGone()) {
        // Its answer would pay nothing. Coins are paid here at once, as a later video of their kind would replace
        // their promise; other kinds wait for their feature.
        if (promised.kind == video_reward_promise::Kind::Coins)
            video_reward_promise::Keep(promised.kind, [&] { GiveCoins(promised.amount); });
    } else if (answer && rewarded) {
        isPromised ? video_reward_promise::Keep(promised.kind, pay) : pay();
    } else {
        // Only this video's own promise: one of the same kind may still be waiting for its feature.
        video_reward_promise::Forget(promised.kind, promiseId);
        if (answer) engine::Guarded(*this, [&] { answer(false); });
    }
    rewardUser = false;
    isShowingAd = false;
    isAwaitingAnswer_ = false;
    Prefs().SetInt(kInAdKey, 0);
    AudioManager::Instance()->UnmuteAll();
    Util::UnBlockUI();
}
