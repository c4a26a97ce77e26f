/*
 * Sizes coin rewards by the source that the preferences name: daily tasks pay the row's amount, a
 * daily spin draws a fixed sum, and an egg pays a share of its opening price. Settle must run
 * first, because it leaves the result where AmountToShow finds it: in the reward's quantity for an
 * egg, in the preferences for a spin.
 */
#include "progression/rewards/coin_rules.h"

#include "engine/core/strings.h"
#include "foundation/player/player_manager.h"
#include "platform/preferences.h"
#include "progression/catalogs/item_catalogs.h"
#include "progression/eggs/egg_manager.h"
#include "progression/rewards/reward_keys.h"

namespace coin_rules {
namespace {

// The one coin row that pays its own amount, once, wherever it comes from.
constexpr char kFixedReward[] = "COIN_3000_REWARD";
constexpr int kSmallSpin = 25;

std::string Source() {
    // With no source stored, a reward is sized as if it came from EGG_001.
    return platform::Prefs().GetString(reward_keys::kLastEggToOpen, "EGG_001");
}

int RowAmount(const Reward& reward) {
    const Coin* coin = CoinManager::Instance()->GetOneById(reward.itemId);
    return coin ? coin->coinsAmount * reward.quantity : 0;
}

// A share of what it would cost to open such an egg at once.
int DrawEggCoins(const Egg& egg) {
    constexpr float kNearlyAllTheTime = 0.99f;
    const float lowest = egg.rarity == "COMMON" ? 0.1f : 0.15f;
    const float highest = egg.rarity == "COMMON" ? 0.2f : egg.rarity == "RARE" ? 0.25f : 0.3f;

    const std::string world = engine::ToUpper(engine::Split(egg.assetPath, "/").front());
    const int toys = static_cast<int>(PlayerManager::Instance()->GetcollectedToys(world).size());
    const int price = EggTime::GetCoinCost(toys, egg.rarity, kNearlyAllTheTime, world);
    // Rounding up keeps a small share from paying nothing. A COMMON egg priced at 130 with a draw
    // of 0.15 gives 19.5, which pays 20.
    return static_cast<int>(std::ceil(engine::random::Range(lowest, highest) * static_cast<float>(price)));
}

int DrawSpinCoins() {
    constexpr int kBigSpin = 50, kBigSpinPercent = 51, kToysBeforeDoubling = 20;
    const int amount = engine::random::Range(0, 100) < kBigSpinPercent ? kBigSpin : kSmallSpin;
    // Exactly 20 toys do not double yet. From 21 on, the spin pays 50 or 100 instead of 25 or 50.
    return PlayerManager::Instance()->GetCollectedToysCount() > kToysBeforeDoubling ? 2 * amount : amount;
}

}  // namespace

int Settle(Reward& reward) {
    // Tested before the source, so neither a spin nor an egg can resize this row.
    if (reward.itemId == kFixedReward) {
        reward.quantity = 1;
        return RowAmount(reward);
    }
    const std::string source = Source();
    if (source == reward_keys::kFromDailyTasks) return RowAmount(reward);
    if (source == reward_keys::kFromDailySpin) {
        const int amount = DrawSpinCoins();
        // The draw is random and cannot be repeated, so the popup has to read the amount back from
        // here.
        platform::Prefs().SetInt(reward_keys::kSpinCoins, amount);
        return CoinManager::Instance()->GetOneById(reward.itemId) ? amount : 0;
    }
    if (const Egg* egg = EggManager::Instance()->GetOneById(source)) return reward.quantity = DrawEggCoins(*egg);

    engine::log::Warning("There is no egg {} to size a coin reward by", source);
    return RowAmount(reward);
}

int AmountToShow(const Reward& reward) {
    // The source must still be the one that Settle saw, or a spin would be shown by its row's
    // amount.
    const bool isSpin = reward.itemId != kFixedReward && Source() == reward_keys::kFromDailySpin;
    return isSpin ? platform::Prefs().GetInt(reward_keys::kSpinCoins, kSmallSpin) : RowAmount(reward);
}

}  // namespace coin_rules
