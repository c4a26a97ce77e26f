#pragma once

#include "foundation/data/base_dao.h"

// How long eggs of one machine, tier and rarity take to hatch, and what it costs not to wait.
struct EggTime : BaseDAO {
    int toysUnlockedAmount = 0;
    std::string rarity;
    mutable int coinsSpeedUpCost = 0;  // For the middle of the range, until time() scales it to the drawn time.
    std::string machineId;
    int timeMin = 0;
    int timeMax = 0;
    ENGINE_FIELDS(toysUnlockedAmount, rarity, coinsSpeedUpCost, machineId, timeMin, timeMax)

    // Seconds. Drawn at the first call, and the same for the rest of the run.
    int time() const;
    int GetTimeInRange() const;

    using Index = std::map<std::tuple<std::string /*machine*/, int /*tier*/, std::string /*rarity*/>, const EggTime*>;

    static void Prefetch();
    static const RowIndex<EggTime>& FetchEggTimes();  // By machine.
    static const Index& GetEggTimesByUnlockedAmountAndRarity();
    static std::vector<int> GetUnlockedAmountList(const std::string& machineId);
    // The machine's tier for a count of its toys.
    static int GetUnlockedAmount(int amount, const std::string& machineId);
    // Never null: throws DataError when there is no such row. An empty machine id is the current machine.
    static const EggTime* GetEggTimeByAmountAndRarity(int amount, const std::string& eggRarity,
                                                      const std::string& machineId = {});
    // A price that is read again every frame while it shows skips the log line, which would flood the log.
    enum class PriceLog { Write, Skip };
    // The price of hatching now, in whole tens. The share of the time that is left runs from 0 to 1. Past the
    // tutorial, whose price is fixed, it logs the table's price that it starts from.
    static int GetCoinCost(int amount, const std::string& eggRarity, float timeLeftPercentage,
                           const std::string& machineId = {}, PriceLog log = PriceLog::Write);

private:
    void SetSpeedUpCoinCostByStartingTime(int randomStartingTime) const;

    RunValue time_;
};
