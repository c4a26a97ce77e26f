/*
 * Works out what a machine is filled with by joining machines to content rows through
 * contentDataId. Two maps obtained from RunLocal hold the result: one lists the rows per machine,
 * and the other, built from it, splits each list by toy tier. The queries read these maps, and
 * those for the current machine also ask PlayerManager and ToyManager for the player's state.
 */
#include "foundation/data/rows/content_data.h"

#include <numeric>

#include "foundation/data/row_cache.h"
#include "foundation/player/player_manager.h"
#include "progression/catalogs/toy_manager.h"

void ContentData::Prefetch() {
    CacheAllMachineContentPerMachinePerToyAmount();
}

const ContentData::ByMachine& ContentData::GetAllMachineContent() {
    ByMachine& content = engine::RunLocal<ByMachine>();
    // An empty map means not built yet, so the join runs on the first call and later calls return
    // the same map.
    if (!content.empty()) return content;
    for (const Machine* machine : Machine::GetAll())
        content[machine->id] = RowsWhere(DAO::Data().Areas.ContentData, &ContentData::id, machine->contentDataId);
    return content;
}

const ContentData::ByMachineAndTier& ContentData::CacheAllMachineContentPerMachinePerToyAmount() {
    ByMachineAndTier& content = engine::RunLocal<ByMachineAndTier>();
    if (!content.empty()) return content;
    for (const auto& [machineId, rows] : GetAllMachineContent())
        content.try_emplace(machineId, rows, &ContentData::amountOfToys);
    return content;
}

Rows<ContentData> ContentData::GetContentForMachine(const std::string& machineId) {
    const auto found = GetAllMachineContent().find(machineId);
    return found == GetAllMachineContent().end() ? Rows<ContentData>() : found->second;
}

Rows<ContentData> ContentData::GetContentForMachine(const std::string& machineId, int amountOfToys) {
    const ByMachineAndTier& content = CacheAllMachineContentPerMachinePerToyAmount();
    const auto found = content.find(machineId);
    return found == content.end() ? Rows<ContentData>() : found->second.All(amountOfToys);
}

Rows<ContentData> ContentData::GetContentForMachineByType(const std::string& machineId, const std::string& type) {
    return RowsWhere(GetContentForMachine(machineId), &ContentData::entityType, type);
}

Rows<ContentData> ContentData::FilterContentByToysAmount(const Rows<ContentData>& list, int toysOwned) {
    const RowIndex byTier(list, &ContentData::amountOfToys);
    const auto& tiers = byTier.Groups();
    // With tiers 0, 5 and 10 and puzzles still open, this picks tier 5 whatever toysOwned is. A
    // list with a single tier has no second-highest one and comes back whole.
    if (!PlayerManager::Instance()->AreAllPuzzleCompletedForMachine()) {
        return tiers.size() < 2 ? list : std::next(tiers.rbegin())->second;
    }
    // upper_bound finds the first tier above the count, so the one before it is the highest
    // reached: with tiers 0, 5 and 10, 7 toys give 5. A count below 1 or below the lowest tier
    // asks for tier 0.
    const auto above = tiers.upper_bound(toysOwned);
    return byTier.All(toysOwned < 1 || above == tiers.begin() ? 0 : std::prev(above)->first);
}

Rows<ContentData> ContentData::GetContentForActualMachine() {
    return FilterContentByToysAmount(GetContentForMachine(PlayerManager::Instance()->GetCurrentMachine()),
                                     ToyManager::Instance()->GetOwnedToysThatAppearInTheMachine());
}

int ContentData::GetContentWeightForActualMachine() {
    const std::vector<int> weights = Column(GetContentForActualMachine(), &ContentData::weight);
    // The sum of no weights is 0.
    return std::reduce(weights.begin(), weights.end());
}

const Machine* ContentData::GetMachineForContent(const std::string& contentId) {
    for (const Machine* machine : Machine::GetAll()) {
        // at() relies on the map having an entry for each machine in GetAll(), even one whose list
        // of rows is empty; it would throw otherwise.
        if (FindRow(GetAllMachineContent().at(machine->id), &ContentData::entityId, contentId)) return machine;
    }
    return Machine::GetMachineById(PlayerManager::Instance()->GetCurrentMachine());
}
