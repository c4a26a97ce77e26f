#include "screens/ads/rewarded_video.h"

#include "services/ads/ad_manager.h"
#include "ui/util/util.h"

bool IsVideoAvailable() {
    return AdManager::Instance()->IsReady();
}

void PlayRewardedVideo(std::function<void(bool)> onResult, int promisedCoins) {
    AdManager& ads = *AdManager::Instance();
    if (!ads.IsReady() || ads.isShowingAd) return;
    Util::BlockUI();  // The manager lifts the block when it answers.
    ads.RewardWithAd(std::move(onResult), promisedCoins);
}
