/*
 * Forces the record's slot counts, balances and counters into fixed ranges, logging a warning for
 * each value it has to change.
 */
#include "foundation/save/record_repair.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "foundation/player/player_data.h"

namespace {

constexpr int kMostMoney = std::numeric_limits<int>::max();  // Balances saturate.
// Well below the largest int, which leaves over a billion steps before a counter could overflow.
constexpr int kHighestCount = 1'000'000'000;

// Both ends are allowed. With a range from 0, a value of -5 becomes 0, while one within the range
// passes without a warning.
void Limit(std::string_view field, int& value, int least, int most) {
    if (value >= least && value <= most) return;
    engine::log::Warning("The save's {} cannot be {}", field, value);
    value = std::clamp(value, least, most);
}

}  // namespace

void RepairRecord(PlayerData& record) {
    // Equal limits allow just one value. This comes first because slotsAmount is the upper limit
    // on the next line.
    Limit("slotsAmount", record.slotsAmount, PlayerData::kSlotCount, PlayerData::kSlotCount);
    Limit("freeSlotsAmount", record.freeSlotsAmount, 1, record.slotsAmount);

    Limit("coins", record.coins, 0, kMostMoney);
    Limit("premiumCurrency", record.premiumCurrency, 0, kMostMoney);
    Limit("freeResetsEarned", record.freeResetsEarned, 0, kMostMoney);
    for (auto& [currency, held] : record.inGameCurrency) Limit(currency, held, 0, kMostMoney);

    Limit("spawnedAdsAmount", record.spawnedAdsAmount, 0, kHighestCount);
    Limit("currentMachineResets", record.currentMachineResets, 0, kHighestCount);
    Limit("eggsOpened", record.eggsOpened, 0, kHighestCount);
    Limit("eggsOpenedAllTime", record.eggsOpenedAllTime, 0, kHighestCount);
    Limit("grabAttemptsAllTime", record.grabAttemptsAllTime, 0, kHighestCount);
    Limit("dailySpinsDoneToday", record.dailySpinsDoneToday, 0, kHighestCount);
    Limit("dailySpinsDoneInALifetime", record.dailySpinsDoneInALifetime, 0, kHighestCount);
    for (auto& [machine, resets] : record.currentMachineResetsByMachine) Limit(machine, resets, 0, kHighestCount);
    // The lower limit is kTaskCompleted, so that the mark of a finished task survives the repair.
    for (auto& [task, done] : record.dailyTasks) Limit(task, done, PlayerData::kTaskCompleted, kHighestCount);
}
