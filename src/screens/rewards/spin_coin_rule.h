#pragma once

#include "platform/preferences.h"
#include "progression/rewards/reward_keys.h"

// Coin rewards granted and shown between these two calls are worth what the daily spin pays.
namespace spin_coin_rule {

inline void Begin() {
    platform::Prefs().SetString(reward_keys::kLastEggToOpen, reward_keys::kFromDailySpin);
}

inline void End() {
    platform::Prefs().SetString(reward_keys::kLastEggToOpen, "EGG_001");
}

}  // namespace spin_coin_rule
