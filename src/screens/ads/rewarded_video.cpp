/*
 * Asks the ad manager for a video and plays it, turning requests down before the screen is
 * blocked, since it takes an answer to lift the block.
 */
#include "screens/ads/rewarded_video.h"

#include "services/ads/ad_manager.h"
#include "ui/util/util.h"

bool IsVideoAvailable() {
    return AdManager::Instance()->IsReady();
}

void PlayRewardedVideo(std::function<void(bool)> onResult, video_reward_promise::Reward promised) {
    AdManager& ads = *AdManager::Instance();
    if (!ads.IsReady() || ads.IsAwaitingAnswer()) return;
    Util::BlockUI();  // The manager lifts the block when it answers.
    ads.RewardWithAd(std::move(onResult), promised);
}
