#pragma once

#include <functional>

// The coins that a rewarded video has earned, kept in the preferences from the moment it earns them until a save of
// the player holds them. A game killed in between pays them at its next start, and only once.
namespace video_reward_promise {

void Make(int coins);
// Runs `pay`, which grants the coins, then saves the player at once and forgets the promise.
void Keep(const std::function<void()>& pay);
void Forget();
// At start, once the player is ready: pays what a killed run owed, unless its last save already held it.
void KeepLeftOver();

}  // namespace video_reward_promise
