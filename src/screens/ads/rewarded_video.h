#pragma once

#include <functional>

#include "services/ads/video_reward_promise.h"

bool IsVideoAvailable();
// Plays a rewarded video, with the screen blocked until its answer. Does nothing, and never answers, while there is no
// video or another one has yet to answer. What the answer grants is named as AdManager::RewardWithAd says.
void PlayRewardedVideo(std::function<void(bool watched)> onResult, video_reward_promise::Reward promised = {});
