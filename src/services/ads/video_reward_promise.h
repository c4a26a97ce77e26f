#pragma once

#include <functional>

// What a rewarded video has earned, kept in the preferences from the moment it earns it until a save of the player
// holds it. A game killed in between pays it at its next start, and only once, through the feature that owns it.
namespace video_reward_promise {

enum class Kind { Coins, DailySpin, PremiumChest, MachineReset };

struct Reward {
    Kind kind = Kind::Coins;
    int amount = 0;  // Nothing is promised while it is 0.
};

inline Reward Coins(int amount) {
    return {Kind::Coins, amount};
}

void Make(Reward reward);
// Runs `pay`, which grants what was promised, then saves the player at once and forgets the promise.
void Keep(const std::function<void()>& pay);
void Forget();
// Once the feature that owns `kind` is ready at start: runs `pay` with the amount that a killed run owed of that
// kind, unless its last save already held it. A promise of another kind is left for its own feature.
void KeepLeftOver(Kind kind, const std::function<void(int amount)>& pay);

}  // namespace video_reward_promise
