#include "foundation/data/rows/rewards.h"

#include <numeric>

#include "foundation/data/row_cache.h"
#include "foundation/player/player_manager.h"
#include "foundation/utils/utils.h"

namespace {

const auto& RewardsById() {
    return IndexBy<&Reward::rewardId>(DAO::Data().Rewards.Reward);
}

const auto& SpinsByTier() {
    return IndexBy<&DailySpin::amountOfToys>(DAO::Data().Rewards.DailySpin);
}

}  // namespace

void Reward::Prefetch() {
    RewardsById();
}

Rows<Reward> Reward::GetRewardsById(const std::string& key) {
    return RewardsById().All(key);
}

Rows<Reward> Reward::GetRandomRewardById(const std::string& key, int amount) {
    Rows<Reward> pool = GetRewardsById(key);
    return GetRandomRewardById(pool, amount);
}

Rows<Reward> Reward::GetRandomRewardById(Rows<Reward>& rewardsByKey, int amount) {
    Rows<Reward> drawn;
    for (int draw = 0; draw < amount; ++draw) {
        const std::vector<int> weights = Column(rewardsByKey, &Reward::weight);
        const int index = Utils::ReturnRandomElementWithWeight(weights, std::reduce(weights.begin(), weights.end()));
        if (index < 0) continue;
        drawn.push_back(rewardsByKey[index]);
        rewardsByKey.erase(rewardsByKey.begin() + index);
    }
    return drawn;
}

void DailySpin::Prefetch() {
    SpinsByTier();
}

const DailySpin* DailySpin::GetDailySpinByAmountOfToys(int toysOwned) {
    const DailySpin* reached = nullptr;
    for (const auto& [tier, spins] : SpinsByTier().Groups()) {
        if (tier >= 0 && tier <= toysOwned) reached = spins.front();
    }
    return reached;
}

const DailySpin* DailySpin::GetCurrentDailySpin() {
    return GetDailySpinByAmountOfToys(PlayerManager::Instance()->GetCollectedToysCount());
}
