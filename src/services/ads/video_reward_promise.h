#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"

// What a rewarded video has earned, kept in the preferences from the moment it earns it until a save of the player
// holds its payment. A promise that its answer could not pay, because the game was killed or the feature that pays it
// had gone, is paid later, and only once, by that feature. Each kind keeps a promise of its own.
//
// Each promise has an id, and the save that holds its payment names that id among the rewards it has paid: paying and
// recording the payment are one write, so a kill on either side of it leaves no doubt.
namespace video_reward_promise {

// Balloon coins come from a video confirmed in the question popup, which the balloon and the full-slots offer open;
// paying them also begins the balloon's rest.
enum class Kind { Coins, DailySpin, PremiumChest, MachineReset, BalloonCoins };

// The object whose answer pays, for an answer that does nothing once its owner has gone. A reward that names none is
// paid by its answer whatever happens.
class Payer {
public:
    Payer() = default;
    Payer(const engine::Object& owner) : owner_(owner), isNamed_(true) {}

    bool HasGone() const { return isNamed_ && !owner_; }

private:
    engine::Ref<const engine::Object> owner_;
    bool isNamed_ = false;
};

struct Reward {
    Kind kind = Kind::Coins;
    int amount = 0;  // Nothing is promised while it is 0.
    // A promise that outlives its payer is kept for the feature to pay.
    Payer payer;
    std::string subject;  // What the reward goes to, where there are several: the machine that a refill fills.
};

// Returns the new promise's id; empty when nothing was promised. It replaces a promise of the same kind.
std::string Make(const Reward& reward);
// Runs `pay`, which grants what was promised of `kind`, then saves the player at once, with the promise named as
// paid, and forgets the promise. Without a promise it only runs `pay`.
void Keep(Kind kind, const std::function<void()>& pay);
void Forget(Kind kind);
// Forgets the promise of `kind` only if it is the one with this id.
void Forget(Kind kind, const std::string& id);
// What the promise of `kind` names as its subject; empty when it names none, as a promise from an older save.
std::string Subject(Kind kind);
// Once, as the record that this run begins with is loaded and before anything saves it: a promise left by an older
// version, which has no id, is judged paid or not on that record, and one that is owed carries on with an id, so that
// no later save can decide it.
void AdoptOlderPromises();
// Once the feature that owns `kind` is ready: runs `pay` with the amount that was promised of that kind and not yet
// paid, unless the player's record names it as paid. Promises of other kinds are left for their own features.
void KeepLeftOver(Kind kind, const std::function<void(int amount)>& pay);

}  // namespace video_reward_promise
