#pragma once

struct Reward;

// What a coin reward is worth depends on where it comes from, which callers leave in reward_keys::kLastEggToOpen.
namespace coin_rules {

// Draws the coins to pay, and leaves in `reward` the quantity that its popup needs.
int Settle(Reward& reward);
// What the popup of a settled reward shows.
int AmountToShow(const Reward& reward);

}  // namespace coin_rules
