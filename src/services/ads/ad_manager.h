#pragma once

#include <functional>

#include "engine/prelude.h"
#include "foundation/singleton.h"
#include "services/ads/video_reward_promise.h"

// Rewarded videos, interstitials and the offer wall.
class AdManager : public Singleton<AdManager> {
public:
    // Shows a video and answers once, a second after it closes, whether it earned its reward; a video that fails to
    // show answers false at once. While IsReady() is false, or another video has yet to answer, nothing happens and
    // there is no answer: one video at a time. Name what the answer grants: from the moment the video earns it until
    // the answer has been saved it is kept where a game that is killed finds it at its next start. An answer whose
    // named payer has gone is not given: coins are then paid here at once, and other kinds by their feature when it
    // is next ready.
    void RewardWithAd(std::function<void(bool)> onResult, video_reward_promise::Reward promised = {});
    bool IsReady() const { return rewardedVideoAvailability; }
    // From the request of a video until its answer, which comes a second after it closes.
    bool IsAwaitingAnswer() const { return isAwaitingAnswer_; }

    // Loads an interstitial and shows it when it is ready.
    static void ShowInterstitial();
    bool interstitialReady() const;

    // Gems earned on the wall are on disk from the moment of the credit, and wait for GiveGemsReward, which the popup
    // that announces them runs; it pays them once, in one save with the note that they are paid.
    static void ShowOfferWall();
    void GiveGemsReward();

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    bool isShowingAd = false;
    // Never returns to false. The game also reads it as "online".
    bool rewardedVideoAvailability = false;
    int totalGemsRewarded = 0;
    Event<> onInterstitialLoaded;

private:
    // Answers for a video that has closed but is still in its second of grace; false when there is none.
    bool SettleClosedVideo();
    Routine PayForUnansweredVideo();
    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdRewardedEvent();
    void RewardedVideoInitFailEvent() { FinishVideo(false); }
    void VideoAvailabilityChangedEvent();
    void InterstitialAdReadyEvent();
    void OfferWallCreditedEvent(int gems);
    void FinishVideo(bool rewarded);

    std::function<void(bool)> callback;
    video_reward_promise::Reward promised_;  // What the callback grants.
    std::string promiseId_;                  // Of the promise that this video made, once it has earned its reward.
    bool isAwaitingAnswer_ = false;
    bool rewardUser = false;
    RoutineHandle closing_;
    std::unique_ptr<engine::Object> bindings_;  // Owns the subscriptions to the advertising service.
};
