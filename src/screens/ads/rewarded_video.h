#pragma once

#include <functional>

bool IsVideoAvailable();
// Plays a rewarded video, with the screen blocked until its answer. Does nothing, and never answers, while there is no
// video or another one has yet to answer. The coins that the answer grants are named as AdManager::RewardWithAd says.
void PlayRewardedVideo(std::function<void(bool watched)> onResult, int promisedCoins = 0);
