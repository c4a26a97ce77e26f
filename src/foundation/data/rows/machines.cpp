/*
 * Finds machines, their unlock toasts and their refill times, and reads the time window of a
 * limited machine. Machines are kept as one list in table order, which the unlock query depends
 * on, while toasts and refill times are indexed by machine. The player's toy count comes from
 * PlayerManager or from the caller.
 */
#include "foundation/data/rows/machines.h"

#include "foundation/data/row_cache.h"
#include "foundation/player/player_manager.h"

using engine::DateTime;

namespace {

struct MachineList {
    Rows<Machine> machines = AllRows(DAO::Data().Areas.Machine);
};

const auto& ToastsByMachine() {
    return IndexBy<&MachineUnlockToast::id>(DAO::Data().Areas.MachineUnlockToast);
}

const auto& ResetTimesByMachine() {
    return IndexBy<&ResetContentTime::machineId>(DAO::Data().Areas.ResetContentTime);
}

}  // namespace

bool Machine::HasReadableWindow() const {
    // Both ends must parse, so one unreadable end discards the whole window. Empty texts mark a
    // machine without a limit, so check isTimeLimited() before relying on the window.
    return DateTime::Parse(timeLimitedStart) && DateTime::Parse(timeLimitedEnd);
}

DateTime Machine::timeLimitedStartParsed() const {
    // With both ends at Min(), the test start <= now < end fails for every time.
    return HasReadableWindow() ? *DateTime::Parse(timeLimitedStart) : DateTime::Min();
}

DateTime Machine::timeLimitedEndParsed() const {
    return HasReadableWindow() ? *DateTime::Parse(timeLimitedEnd) : DateTime::Min();
}

void Machine::Prefetch() {
    GetAll();
}

const Rows<Machine>& Machine::GetAll() {
    return engine::RunLocal<MachineList>().machines;
}

const Machine* Machine::GetMachineById(const std::string& machineId) {
    return FindRow(GetAll(), &Machine::id, machineId);
}

const Machine* Machine::GetMachineByUnlockToys() {
    const int ownedToys = PlayerManager::Instance()->GetCollectedToysCount();
    // front() needs at least one machine in the table. The first machine is the answer even when
    // the player has fewer toys than it asks for.
    const Machine* reached = GetAll().front();
    for (const Machine* machine : GetAll()) {
        // The first threshold out of reach ends the search: with 0, 10, 9999 and 30 in table
        // order, 40 toys give the machine at 10.
        if (machine->toysToUnlockAmount > ownedToys) break;
        reached = machine;
    }
    return reached;
}

const Rows<PuzzleConfig>& Machine::GetPuzzlesByMachine(const std::string& machineId) {
    return PuzzleConfig::GetPuzzlesPerMachine(machineId);
}

void MachineUnlockToast::Prefetch() {
    ToastsByMachine();
}

const MachineUnlockToast* MachineUnlockToast::GetMachineUnlockToastByToys(const std::string& machineId,
                                                                          int toysAmount) {
    // The amount must match exactly, so a count between two toasts finds none.
    return FindRow(ToastsByMachine().All(machineId), &MachineUnlockToast::amountOfToys, toysAmount);
}

void ResetContentTime::Prefetch() {
    ResetTimesByMachine();
}

const ResetContentTime* ResetContentTime::GetByToysAmount(const std::string& machineId, int toysAmount) {
    const ResetContentTime* reached = nullptr;
    for (const ResetContentTime* row : ResetTimesByMachine().All(machineId)) {
        // There is no early exit, so the last matching row in table order wins, not the highest
        // amount. With rows at 0, 5 and 10, 7 toys give the row at 5; null means that no row is
        // reached.
        if (row->amountOfToys <= toysAmount) reached = row;
    }
    return reached;
}
