/*
 * Draws weighted rewards from pools and chooses the daily spin that fits the size of the player's
 * toy collection. Both tables are read through an index, by pool id and by toy tier, which the
 * Prefetch methods ask for ahead of the first lookup. A draw by key works on its own copy of the
 * pool, while a draw from a list uses that list up.
 */
#include "foundation/data/rows/rewards.h"

#include <numeric>

#include "foundation/data/row_cache.h"
#include "foundation/player/player_manager.h"
#include "foundation/utils/utils.h"

const RowIndex<Reward>& Reward::ProcessAllRewards() {
    return IndexBy<&Reward::rewardId>(DAO::Data().Rewards.Reward);
}

void Reward::Prefetch() {
    ProcessAllRewards();
}

Rows<Reward> Reward::GetRewardsById(const std::string& key) {
    return ProcessAllRewards().All(key);
}

Rows<Reward> Reward::GetRandomRewardById(const std::string& key, int amount) {
    Rows<Reward> pool = GetRewardsById(key);
    return GetRandomRewardById(pool, amount);
}

Rows<Reward> Reward::GetRandomRewardById(Rows<Reward>& rewardsByKey, int amount) {
    Rows<Reward> drawn;
    for (int draw = 0; draw < amount; ++draw) {
        // The weights are read again for each draw because the last one removed a row. With
        // weights 5, 3 and 2 the total is 10; once the first row is drawn, 3 and 2 remain with a
        // total of 5.
        const std::vector<int> weights = Column(rewardsByKey, &Reward::weight);
        const int index = Utils::ReturnRandomElementWithWeight(weights, std::reduce(weights.begin(), weights.end()));
        // A negative index means that nothing was drawn, as there is no row to take. The result
        // may therefore hold fewer rows than asked for.
        if (index < 0) continue;
        drawn.push_back(rewardsByKey[index]);
        rewardsByKey.erase(rewardsByKey.begin() + index);
    }
    return drawn;
}

const RowIndex<DailySpin, int>& DailySpin::ProcessAllDailySpinData() {
    return IndexBy<&DailySpin::amountOfToys>(DAO::Data().Rewards.DailySpin);
}

void DailySpin::Prefetch() {
    ProcessAllDailySpinData();
}

const DailySpin* DailySpin::GetDailySpinByAmountOfToys(int toysOwned) {
    const DailySpin* reached = nullptr;
    for (const auto& [tier, spins] : ProcessAllDailySpinData().Groups()) {
        // The last tier reached in the index's order wins. With tiers 0, 5 and 10 in that order, 7
        // toys give tier 5. Negative tiers are passed over, and null is left if none is reached.
        if (tier >= 0 && tier <= toysOwned) reached = spins.front();
    }
    return reached;
}

const DailySpin* DailySpin::GetCurrentDailySpin() {
    return GetDailySpinByAmountOfToys(PlayerManager::Instance()->GetCollectedToysCount());
}
