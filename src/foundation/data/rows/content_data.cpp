#include "foundation/data/rows/content_data.h"

#include <numeric>

#include "foundation/data/row_cache.h"
#include "foundation/player/player_manager.h"
#include "progression/catalogs/toy_manager.h"

namespace {

const auto& ContentBySet() {
    return IndexBy<&ContentData::id>(DAO::Data().Areas.ContentData);
}

}  // namespace

void ContentData::Prefetch() {
    ContentBySet();
}

Rows<ContentData> ContentData::GetContentForMachine(const std::string& machineId) {
    const Machine* machine = Machine::GetMachineById(machineId);
    return machine ? ContentBySet().All(machine->contentDataId) : Rows<ContentData>();
}

Rows<ContentData> ContentData::GetContentForMachine(const std::string& machineId, int amountOfToys) {
    return RowsWhere(GetContentForMachine(machineId), &ContentData::amountOfToys, amountOfToys);
}

Rows<ContentData> ContentData::GetContentForMachineByType(const std::string& machineId, const std::string& type) {
    return RowsWhere(GetContentForMachine(machineId), &ContentData::entityType, type);
}

Rows<ContentData> ContentData::FilterContentByToysAmount(const Rows<ContentData>& list, int toysOwned) {
    const RowIndex byTier(list, &ContentData::amountOfToys);
    const auto& tiers = byTier.Groups();
    if (!PlayerManager::Instance()->AreAllPuzzleCompletedForMachine()) {
        return tiers.size() < 2 ? list : std::next(tiers.rbegin())->second;
    }
    const auto above = tiers.upper_bound(toysOwned);
    return byTier.All(toysOwned < 1 || above == tiers.begin() ? 0 : std::prev(above)->first);
}

Rows<ContentData> ContentData::GetContentForActualMachine() {
    return FilterContentByToysAmount(GetContentForMachine(PlayerManager::Instance()->GetCurrentMachine()),
                                     ToyManager::Instance()->GetOwnedToysThatAppearInTheMachine());
}

int ContentData::GetContentWeightForActualMachine() {
    const std::vector<int> weights = Column(GetContentForActualMachine(), &ContentData::weight);
    return std::reduce(weights.begin(), weights.end());
}

const Machine* ContentData::GetMachineForContent(const std::string& contentId) {
    for (const Machine* machine : Machine::GetAll()) {
        if (FindRow(ContentBySet().All(machine->contentDataId), &ContentData::entityId, contentId)) return machine;
    }
    return Machine::GetMachineById(PlayerManager::Instance()->GetCurrentMachine());
}
