/*
 * Decides which machines are active, playable, on show and completed, by combining the machine
 * rows with the player's record. Rules that need a machine's row fetch it through Require, which
 * throws for an unknown id, while the index overloads find the row first and answer false when the
 * index is out of range. An index counts within the list chosen by includeNonDisplayable, so one
 * number can mean different machines in the two lists. Once initialization is done, each new toy
 * triggers two checks: whether it unlocked other machines, and whether it completed its own.
 */
#include "progression/machines/machine_manager.h"

#include "engine/core/lists.h"
#include "foundation/data/datamodel.h"
#include "foundation/player/player_manager.h"
#include "platform/clock.h"
#include "progression/catalogs/toy_manager.h"
#include "ui/badges/notification_button_manager.h"

namespace {

// The world that only gems unlock stands to the left of the first one.
constexpr const char* kListedFirst = "MACHINE_0004";

PlayerManager& Player() {
    return *PlayerManager::Instance();
}

const Machine* MachineAt(const Rows<Machine>& machines, int index) {
    // Callers may pass -1 or an index past the end. The signed size keeps a negative index from
    // turning into a huge unsigned one in the comparison.
    return index >= 0 && index < std::ssize(machines) ? machines[index] : nullptr;
}

}  // namespace

void MachineManager::OnStart() {
    InitializationManager::WhenReady(*this, [this] {
        All();
        Player().OnNewToyUnlockedInMachine.Subscribe(*this, &MachineManager::CheckOtherMachinesIfTheyAreUnlocked);
        Player().OnNewToyUnlockedInMachine.Subscribe(*this, &MachineManager::CheckIfMachineIsCollectionComplete);
    });
}

const Machine& MachineManager::Require(const std::string& machineId) {
    if (const Machine* machine = GetMachine(machineId)) return *machine;
    throw DataError("There is no machine \"" + machineId + "\"");
}

Rows<Machine> MachineManager::GetAllMachines(bool includeNonDisplayable) {
    if (includeNonDisplayable) return All();
    auto shown =
        engine::Filter(All(), [this](const Machine* machine) { return IsTimeLimitedMachineDisplayable(machine->id); });
    // Moves one machine to the front and leaves the others in the data's order: A, B,
    // MACHINE_0004, C becomes MACHINE_0004, A, B, C. An unstable partition could shuffle the rest.
    std::ranges::stable_partition(shown, [](const Machine* machine) { return machine->id == kListedFirst; });
    return shown;
}

const Machine* MachineManager::GetMachineByIndex(int index, bool includeNonDisplayable) {
    return MachineAt(GetAllMachines(includeNonDisplayable), index);
}

int MachineManager::GetMachineListIndex(const std::string& machineId, bool includeNonDisplayable) {
    // An unknown id gives a null row, which matches no entry and so ends up as -1 instead of
    // throwing.
    return engine::IndexOf(GetAllMachines(includeNonDisplayable), GetMachine(machineId));
}

bool MachineManager::IsMachinePlayable(const std::string& machineId) {
    // Enough toys make a machine playable whether or not it is active. A machine the player has
    // unlocked is playable just while it is active, so a time-limited one closes again when its
    // window ends.
    return Player().GetCollectedToysCount() >= Require(machineId).toysToUnlockAmount ||
           (Player().IsMachineUnlocked(machineId) && IsMachineActive(machineId));
}

bool MachineManager::IsMachinePlayable(int index, bool includeNonDisplayable) {
    const Machine* machine = GetMachineByIndex(index, includeNonDisplayable);
    return machine && IsMachinePlayable(machine->id);
}

bool MachineManager::IsMachineActive(const std::string& machineId) {
    // For a time-limited machine the window alone decides, and the data's lock is not looked at.
    return IsMachineTimeLimited(machineId) ? IsMachineTimeStarted(machineId) : !IsMachineLockedByDM(machineId);
}

bool MachineManager::IsMachineTimeExpired(const std::string& machineId) {
    // The end itself counts as expired. A machine without a time limit does not expire.
    return IsMachineTimeLimited(machineId) && Require(machineId).timeLimitedEndParsed() <= platform::Clock().Now();
}

bool MachineManager::IsMachineTimeStarted(const std::string& machineId) {
    return IsMachineTimeLimited(machineId) && Require(machineId).IsWithinWindow(platform::Clock().Now());
}

bool MachineManager::IsTimeLimitedMachineDisplayable(const std::string& machineId) {
    // A single owned toy keeps a machine in the list after its time is over, so the player can
    // still get to what was collected there.
    return IsMachineActive(machineId) || ToyManager::Instance()->GetOwnedToysThatAppearInTheMachine(machineId) > 0;
}

Rows<Machine> MachineManager::GetTimeLimitedMachines(bool getActiveOnly) {
    return engine::Filter(All(), [&](const Machine* machine) {
        return machine->isTimeLimited() && (!getActiveOnly || IsMachineActive(machine->id));
    });
}

const Machine* MachineManager::GetTimeLimitedMachineByIndex(int index) {
    const Rows<Machine> active = GetTimeLimitedMachines(true);
    if (active.empty()) lastQueriedTimeLimitedMachine = 0;
    // With two active machines, successive calls with -1 return the first, the second and then
    // null. The counter moves on when a machine was found, and this method puts it back to 0 when
    // none is active.
    const Machine* machine = MachineAt(active, index < 0 ? lastQueriedTimeLimitedMachine : index);
    if (machine) ++lastQueriedTimeLimitedMachine;
    return machine;
}

double MachineManager::GetTotalSecondsToNextTimeLimitedWorld() {
    // -1 stands for no candidate yet, and is also the answer when every time-limited machine has
    // expired.
    double soonest = -1;
    for (const Machine* machine : GetTimeLimitedMachines(false)) {
        // Expired machines must be skipped, because their start lies in the past and would be
        // clamped to 0 below, as if they were active.
        if (IsMachineTimeExpired(machine->id)) continue;
        const double seconds =
            std::max(0.0, (machine->timeLimitedStartParsed() - platform::Clock().Now()).TotalSeconds());
        if (soonest < 0 || seconds < soonest) soonest = seconds;
    }
    return soonest;
}

bool MachineManager::IsMachinePrizeRedeemed(const std::string& machineId) {
    return Player().IsMachineUnlockedPrizeRedeemed(machineId);
}

bool MachineManager::IsMachinePrizeRedeemed(int index) {
    const Machine* machine = GetMachineByIndex(index, true);
    return machine && IsMachinePrizeRedeemed(machine->id);
}

bool MachineManager::IsMachineDisplayable(const std::string& machineId) {
    return IsMachinePlayable(machineId) && IsMachinePrizeRedeemed(machineId);
}

bool MachineManager::IsMachineDisplayable(int index) {
    const Machine* machine = GetMachineByIndex(index, false);
    return machine && IsMachineDisplayable(machine->id);
}

bool MachineManager::IsMachinePlayableButPrizeNotRedeemed(const std::string& machineId) {
    return IsMachinePlayable(machineId) && !IsMachinePrizeRedeemed(machineId);
}

bool MachineManager::IsMachineCollectionCompleted(const std::string& machineId, bool includeChecklistToys) {
    const Rows<Toy> toys = includeChecklistToys ? ToyManager::Instance()->GetAllToys(machineId)
                                                : Toy::GetAllToysThatAppearInMachine(machineId);
    // The collection is complete when filtering for owned toys leaves nothing out. The comparison
    // also relies on OwnedAmong keeping the order of the list.
    return Player().OwnedAmong(toys) == toys;
}

bool MachineManager::IsChecklistCollectionCompleted(const std::string& machineId) {
    const Rows<Toy> toys = ToyManager::Instance()->GetAllChecklistToys(machineId);
    return Player().OwnedAmong(toys) == toys;
}

bool MachineManager::IsThereAnyEggOnMachines() {
    // Each entry pairs a key with the items lying in that machine, and the search stops at the
    // first machine that has an egg.
    return std::ranges::any_of(Player().GetMachinesContent(), [](const auto& machine) {
        return FindRow(machine.second, &ItemPlayerData::itemType, "Egg") != nullptr;
    });
}

void MachineManager::NotifyMachineUnlockProgress(const std::string& machineId) {
    const int totalNeededToys = Require(machineId).toysToUnlockAmount;
    // Machines that no number of toys unlocks, and those the player already has, report no
    // progress.
    if (totalNeededToys <= 0 || Player().IsMachineUnlocked(machineId)) return;
    const int ownedToys = Player().GetCollectedToysCount();
    // Progress is raised just when the data has a toast for this machine at the current toy count,
    // not for each new toy.
    if (MachineUnlockToast::GetMachineUnlockToastByToys(machineId, ownedToys)) {
        OnMachineUnlockProgress.Raise(machineId, ownedToys, totalNeededToys);
    }
}

void MachineManager::CheckOtherMachinesIfTheyAreUnlocked(const std::string& machineWithNewToysId) {
    for (const Machine* machine : All()) {
        if (machine->id == machineWithNewToysId) continue;
        // Comes before the checks below, which would otherwise also cut off progress messages for
        // machines they skip.
        NotifyMachineUnlockProgress(machine->id);
        // The seen flag, set at the end of the loop body, makes each unlock announced once.
        // Machines that are already unlocked or are time-limited are passed over without setting
        // it.
        if (Player().IsMachineUnlockedNotificationSeen(machine->id) || !IsMachinePlayable(machine->id)) continue;
        if (Player().IsMachineUnlocked(machine->id) || machine->isTimeLimited()) continue;
        OnMachineUnlocked.Raise(machine->id);
        NotificationButtonManager::Instance()->Notify(NotifyButtons::WORLD, false);
        Player().SetMachineUnlockedNotificationSeen(machine->id);
    }
}

void MachineManager::CheckIfMachineIsCollectionComplete(const std::string& machineId) {
    // Toys from the checklist are not required here, but all of the machine's puzzles are.
    if (IsMachineCollectionCompleted(machineId, false) && Player().AreAllPuzzleCompletedForMachine(machineId)) {
        OnMachineCollectionCompleted.Raise(machineId);
    }
}
