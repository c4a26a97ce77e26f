/*
 * Answers questions about boosts and currencies from their tables. Boosts are kept as one shared
 * list of row pointers that the queries scan, while currencies are found through an index by id.
 * What a player can unlock also depends on the toy count and unlocked ids held by PlayerManager.
 */
#include "foundation/data/rows/economy.h"

#include "engine/core/lists.h"
#include "foundation/data/row_cache.h"
#include "foundation/player/player_manager.h"

namespace {

struct BoostList {
    Rows<Boost> boosts = AllRows(DAO::Data().Minigame.Boost);
};

const auto& CurrenciesById() {
    return IndexBy<&Currency::id>(DAO::Data().Minigame.Currency);
}

}  // namespace

void Boost::Prefetch() {
    GetAllBoosts();
}

const Rows<Boost>& Boost::GetAllBoosts() {
    return engine::RunLocal<BoostList>().boosts;
}

int Boost::maxUnlockedAmountOfToys() {
    int most = 0;
    for (const Boost* boost : GetAllBoosts()) most = std::max(most, boost->toyUnlockedAmount);
    return most;
}

Rows<Boost> Boost::GetBoostForAmountOfToys() {
    Rows<Boost>& boosts = engine::RunLocal<BoostList>().boosts;
    // This reorders the same list that GetAllBoosts returns. The stable sort leaves boosts with
    // equal thresholds in their previous order.
    std::ranges::stable_sort(boosts, {}, &Boost::toyUnlockedAmount);
    const PlayerManager& player = *PlayerManager::Instance();
    return engine::Filter(boosts, [&](const Boost* boost) {
        return boost->toyUnlockedAmount <= player.GetCollectedToysCount() && !player.IsUnlocked(boost->id);
    });
}

const Boost* Boost::GetBoostPerAmountOfToys(const std::string& boostName, int toysAmount) {
    const Boost* best = nullptr;
    for (const Boost* boost : RowsWhere(GetAllBoosts(), &Boost::id, boostName)) {
        const int tier = boost->currentMachineUnlockedToys;
        // With tiers 0, 3 and 6, a count of 4 gives tier 3. Of two rows with the same tier the
        // first one stays, and the result is null when no tier is reached.
        if (tier <= toysAmount && (!best || tier > best->currentMachineUnlockedToys)) best = boost;
    }
    return best;
}

void Currency::Prefetch() {
    CurrenciesById();
}

std::vector<std::string> Currency::GetAllInGameCurrencies() {
    return Column(DAO::Data().Minigame.Currency, &Currency::id);
}

int Currency::GetCurrencyMaximum(const std::string& currencyId) {
    const Currency* currency = CurrenciesById().First(currencyId);
    // An unknown currency gives 0, the same as one without a limit.
    return currency ? currency->max : 0;
}

const Currency* Currency::GetCurrency(Currencies currency) {
    return CurrenciesById().First(currency == Currencies::GEM ? "gem" : "coin");
}
