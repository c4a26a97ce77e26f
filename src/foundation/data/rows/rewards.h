#pragma once

#include "foundation/data/base_dao.h"

// One entry of a weighted pool. The rows that share a rewardId are the pool.
struct Reward : BaseDAO {
    std::string rewardId;
    std::string type;  // COIN, GEM, TOY, HAT, PUZZLE, INGAMECURRENCY, ...
    std::string itemId;
    int weight = 0;
    int quantity = 0;
    ENGINE_FIELDS(rewardId, type, itemId, weight, quantity)

    static void Prefetch();
    static const RowIndex<Reward>& ProcessAllRewards();  // By pool.
    static Rows<Reward> GetRewardsById(const std::string& key);
    // Up to `amount` weighted draws, no row twice.
    static Rows<Reward> GetRandomRewardById(const std::string& key, int amount);
    // The same, taking the drawn rows out of the list.
    static Rows<Reward> GetRandomRewardById(Rows<Reward>& rewardsByKey, int amount);
};

// The pools of the daily spin from this many owned toys on.
struct DailySpin : BaseDAO {
    std::string id;
    int amountOfToys = 0;
    std::string rewardId;
    std::string adRewardId;
    ENGINE_FIELDS(id, amountOfToys, rewardId, adRewardId)

    static void Prefetch();
    static const RowIndex<DailySpin, int>& ProcessAllDailySpinData();  // By tier.
    static const DailySpin* GetDailySpinByAmountOfToys(int toysOwned);
    static const DailySpin* GetCurrentDailySpin();
};
