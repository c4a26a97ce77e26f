/*
 * Answers lookups of toys and hats from indexes and lists kept for the run. Lists returned by
 * value are built anew at each call, while those returned by reference are shared.
 */
#include "foundation/data/rows/collectibles.h"

#include "engine/core/lists.h"
#include "foundation/data/row_cache.h"
#include "foundation/player/player_manager.h"

namespace {

template <class Row>
Rows<Row> InSortOrder(Rows<Row> rows) {
    // The sort is stable, so rows with equal sortOrder keep the data's order.
    std::ranges::stable_sort(rows, {}, &Row::sortOrder);
    return rows;
}

// A hat whose machine is not found, such as one with an empty machineId, is still offered.
bool IsOffered(const Hat* hat) {
    const Machine* machine = Machine::GetMachineById(hat->machineId);
    return !machine || !machine->IsLocked;
}

struct HatList {
    Rows<Hat> hats = InSortOrder(engine::Filter(AllRows(DAO::Data().Items.Hat), IsOffered));
};

}  // namespace

const RowIndex<Toy>& Toy::FetchToysPerMachine() {
    return IndexBy<&Toy::machineId>(DAO::Data().Items.Toy);
}

void Toy::PreFetch() {
    FetchToysPerMachine();
}

Rows<Toy> Toy::GetAllToys() {
    return InSortOrder(AllRows(DAO::Data().Items.Toy));
}

const Rows<Toy>& Toy::GetAllToysPerMachine(const std::string& machineId) {
    return FetchToysPerMachine().All(machineId);
}

Rows<Toy> Toy::GetAllToysThatAppearInMachine(const std::string& machineId) {
    return RowsWhere(GetAllToysPerMachine(PlayerManager::Instance()->MachineOrCurrent(machineId)), &Toy::checklist, 0);
}

void Hat::Prefetch() {
    GetAllHats();
}

const Rows<Hat>& Hat::GetAllHats() {
    return engine::RunLocal<HatList>().hats;
}
