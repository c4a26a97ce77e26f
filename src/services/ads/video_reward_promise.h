#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/ref.h"

// What a rewarded video has earned, kept in the preferences from the moment it earns it until its reward has been
// paid and a save of the player holds it. A promise that its answer could not pay, because the game was killed or the
// feature that pays it had gone, is paid later, and only once, by that feature. Each kind keeps a promise of its own.
namespace video_reward_promise {

// Balloon coins come from a video confirmed in the question popup, which the balloon and the full-slots offer open;
// paying them also begins the balloon's rest.
enum class Kind { Coins, DailySpin, PremiumChest, MachineReset, BalloonCoins };

struct Reward {
    Kind kind = Kind::Coins;
    int amount = 0;  // Nothing is promised while it is 0.
    // The object whose answer pays, for an answer that does nothing once its owner has gone: a promise that outlives
    // it is kept for the feature to pay.
    std::optional<engine::Ref<const engine::Object>> payer;
    std::string subject;  // What the reward goes to, where there are several: the machine that a refill fills.

    bool IsPayerGone() const { return payer && !*payer; }
};

inline Reward Coins(int amount) {
    return {Kind::Coins, amount};
}

void Make(const Reward& reward);
// Runs `pay`, which grants what was promised of `kind`, then saves the player at once and forgets the promise.
void Keep(Kind kind, const std::function<void()>& pay);
void Forget(Kind kind);
// What the promise of `kind` names as its subject; empty when it names none, as a promise from an older save.
std::string Subject(Kind kind);
// Once the feature that owns `kind` is ready: runs `pay` with the amount that was promised of that kind and not yet
// paid, unless the last save at start already held it. Promises of other kinds are left for their own features.
void KeepLeftOver(Kind kind, const std::function<void(int amount)>& pay);

}  // namespace video_reward_promise
