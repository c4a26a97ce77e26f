#pragma once

#include <functional>

bool IsVideoAvailable();
// Plays a rewarded video, with the screen blocked until its answer. Does nothing, and never answers, while there is no
// video or another one has yet to answer.
void PlayRewardedVideo(std::function<void(bool watched)> onResult);
