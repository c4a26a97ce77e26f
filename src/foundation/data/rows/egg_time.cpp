/*
 * Draws how long an egg takes to hatch and prices skipping the wait. A row is found by machine,
 * tier and rarity, where the tier follows from a count of toys. Drawing the time also rescales the
 * row's coinsSpeedUpCost, which GetCoinCost reads, so a price depends on whether time() has
 * already run for that row.
 */
#include "foundation/data/rows/egg_time.h"

#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/data/row_cache.h"
#include "foundation/player/player_manager.h"

namespace {

constexpr int kPriceStep = 10;

}  // namespace

int EggTime::time() const {
    return time_.Get([this] {
        const int seconds = GetTimeInRange();
        engine::log::Info("AND THE FINAL TIME IS: {}", seconds);
        // The scaling overwrites the cost it starts from, so it must stay inside the one-time
        // draw; running it again would scale an already scaled price.
        SetSpeedUpCoinCostByStartingTime(seconds);
        return seconds;
    });
}

int EggTime::GetTimeInRange() const {
    engine::log::Info("TIMER: {} __ {}", timeMin, timeMax);
    return engine::random::Range(timeMin, timeMax);
}

void EggTime::SetSpeedUpCoinCostByStartingTime(int randomStartingTime) const {
    // For a range of 60 to 100 the middle is 80. A drawn time of 100 then turns a cost of 40 into
    // 100 / 80 * 40 = 50.
    const float middle = static_cast<float>(std::abs(timeMax - timeMin)) * 0.5f + static_cast<float>(timeMin);
    // Avoids dividing by zero; the cost then stays as the table has it.
    if (middle == 0) return;
    coinsSpeedUpCost =
        static_cast<int>(static_cast<float>(randomStartingTime) / middle * static_cast<float>(coinsSpeedUpCost));
}

const RowIndex<EggTime>& EggTime::FetchEggTimes() {
    return IndexBy<&EggTime::machineId>(DAO::Data().Items.EggTime);
}

const EggTime::Index& EggTime::GetEggTimesByUnlockedAmountAndRarity() {
    Index& index = engine::RunLocal<Index>();
    if (!index.empty()) return index;
    for (const EggTime& row : DAO::Data().Items.EggTime)
        index.try_emplace({row.machineId, row.toysUnlockedAmount, row.rarity}, &row);
    return index;
}

void EggTime::Prefetch() {
    FetchEggTimes();
    GetEggTimesByUnlockedAmountAndRarity();
}

std::vector<int> EggTime::GetUnlockedAmountList(const std::string& machineId) {
    std::vector<int> tiers;
    for (const EggTime* row : FetchEggTimes().All(machineId)) engine::AddUnique(tiers, row->toysUnlockedAmount);
    return tiers;
}

int EggTime::GetUnlockedAmount(int amount, const std::string& machineId) {
    int reached = 0;
    for (const int tier : GetUnlockedAmountList(machineId)) {
        // Stopping here needs the machine's rows in ascending tier order. With tiers 0, 5 and 10,
        // an amount of 7 gives 5; an amount below the first tier gives 0.
        if (tier > amount) break;
        reached = tier;
    }
    return reached;
}

const EggTime* EggTime::GetEggTimeByAmountAndRarity(int amount, const std::string& eggRarity,
                                                    const std::string& machineId) {
    const std::string machine = PlayerManager::Instance()->MachineOrCurrent(machineId);
    const int tier = GetUnlockedAmount(amount, machine);
    const Index& index = GetEggTimesByUnlockedAmountAndRarity();
    if (const auto found = index.find({machine, tier, eggRarity}); found != index.end()) return found->second;
    throw DataError(fmt::format("There is no EggTime for {}, tier {}, {}", machine, tier, eggRarity));
}

int EggTime::GetCoinCost(int amount, const std::string& eggRarity, float timeLeftPercentage,
                         const std::string& machineId, PriceLog log) {
    // During the tutorial the price is one step, 10, and no row is looked up, so a missing one
    // does not throw here.
    if (PlayerManager::Instance()->GetTutorialStep() != PlayerData::kTutorialDoneStep) return kPriceStep;

    const int cost = GetEggTimeByAmountAndRarity(amount, eggRarity, machineId)->coinsSpeedUpCost;
    if (log == PriceLog::Write) engine::log::Info("Amount: {} _ Rarity: {}_ Cost: {}", amount, eggRarity, cost);
    // The price is at least one step even with no time left. A cost of 45 with half the time left
    // gives 22.5, raised to 23, and the next line rounds that up to 30.
    const float remaining = std::max<float>(kPriceStep, std::ceil(static_cast<float>(cost) * timeLeftPercentage));
    return engine::RoundToInt(std::ceil(remaining / kPriceStep) * kPriceStep);
}
