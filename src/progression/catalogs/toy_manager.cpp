/*
 * Answers which toys a machine has and which of them the player owns, split by each toy's
 * checklist value. Queries by machine start from GetAllToys, where an empty id is resolved, and
 * the owned counts build on OwnedToys. No ownership is stored here; each call asks PlayerManager
 * again.
 */
#include "progression/catalogs/toy_manager.h"

#include "engine/core/lists.h"
#include "foundation/data/row_cache.h"
#include "foundation/player/player_manager.h"
#include "foundation/utils/utils.h"

namespace {

constexpr int kFromEggs = 0;
constexpr int kFromChecklist = 1;

int CountOfKind(const Rows<Toy>& toys, int kind) {
    return static_cast<int>(std::ranges::count(toys, kind, &Toy::checklist));
}

}  // namespace

const Toy* ToyManager::GetToy(const std::string& id) const {
    // Uses an index over the data rows instead of the catalog's own list, so it does not depend on
    // that list being loaded.
    return IndexBy<&Toy::id>(DAO::Data().Items.Toy).First(id);
}

const Rows<Toy>& ToyManager::GetAllToys(const std::string& machineId) const {
    return Toy::GetAllToysPerMachine(PlayerManager::Instance()->MachineOrCurrent(machineId));
}

Rows<Toy> ToyManager::GetAllChecklistToys(const std::string& machineId) const {
    return RowsWhere(GetAllToys(machineId), &Toy::checklist, kFromChecklist);
}

Rows<Toy> ToyManager::OwnedToys(const std::string& machineId) const {
    return PlayerManager::Instance()->OwnedAmong(GetAllToys(machineId));
}

int ToyManager::GetOwnedToysThatAppearInTheMachine(const std::string& machineId) const {
    return CountOfKind(OwnedToys(machineId), kFromEggs);
}

int ToyManager::GetOwnedChecklistToysThatAppearInTheMachine(const std::string& machineId) const {
    return CountOfKind(OwnedToys(machineId), kFromChecklist);
}

int ToyManager::GetOwnedToysByMachineCount(const std::string& machineId) const {
    const Rows<Toy> owned = OwnedToys(machineId);
    // Subtracts instead of counting kFromEggs, so a toy with any other checklist value is
    // included. Owned values of 0, 0, 1 and 2 give 3 here, but 2 from
    // GetOwnedToysThatAppearInTheMachine.
    return static_cast<int>(owned.size()) - CountOfKind(owned, kFromChecklist);
}

std::string ToyManager::GetNotOwnedToyId(const std::string& machineId,
                                         const std::vector<std::string>& notConsider) const {
    const Rows<Toy> owned = OwnedToys(machineId);
    const Toy* toy = Utils::PickAny(engine::Filter(GetAllToys(machineId), [&](const Toy* candidate) {
        // Owned toys are matched by row address, which relies on OwnedAmong returning pointers out
        // of the list it was given.
        return candidate->checklist != kFromChecklist && !engine::Contains(owned, candidate) &&
               !engine::Contains(notConsider, candidate->id);
    }));
    return toy ? toy->id : "";
}
