#pragma once

#include "engine/core/event.h"
#include "foundation/data/rows/machines.h"
#include "progression/catalogs/catalog.h"

// Which machines the player sees, can play and has completed. The rules throw DataError for an id that names no
// machine.
class MachineManager : public Catalog<MachineManager, Machine> {
public:
    const Machine* GetMachine(const std::string& id) { return FindRow(All(), &Machine::id, id); }
    // Every machine in the data's order, or those on show in the order of the world selector.
    Rows<Machine> GetAllMachines(bool includeNonDisplayable);
    const Machine* GetMachineByIndex(int index, bool includeNonDisplayable);
    int GetMachineListIndex(const std::string& machineId, bool includeNonDisplayable);  // -1 when it is not listed.

    // Reached by toys, or bought and active.
    bool IsMachinePlayable(const std::string& machineId);
    bool IsMachinePlayable(int index, bool includeNonDisplayable);
    // Inside its time window, or without one and not locked by the data.
    bool IsMachineActive(const std::string& machineId);
    bool IsMachineLockedByDM(const std::string& machineId) { return Require(machineId).IsLocked; }

    bool IsMachineTimeLimited(const std::string& machineId) { return Require(machineId).isTimeLimited(); }
    bool IsMachineTimeExpired(const std::string& machineId);
    bool IsMachineTimeStarted(const std::string& machineId);
    bool IsTimeLimitedMachineDisplayable(const std::string& machineId);
    Rows<Machine> GetTimeLimitedMachines(bool getActiveOnly);
    // Among the active ones. A negative index hands them out one after another.
    const Machine* GetTimeLimitedMachineByIndex(int index);
    // 0 while one is active, -1 when none is to come.
    double GetTotalSecondsToNextTimeLimitedWorld();

    bool IsMachinePrizeRedeemed(const std::string& machineId);
    bool IsMachinePrizeRedeemed(int index);  // In the list of every machine.
    bool IsMachineDisplayable(const std::string& machineId);
    bool IsMachineDisplayable(int index);  // In the list of those on show.
    bool IsMachinePlayableButPrizeNotRedeemed(const std::string& machineId);

    bool IsMachineCollectionCompleted(const std::string& machineId, bool includeChecklistToys);
    bool IsChecklistCollectionCompleted(const std::string& machineId);
    bool IsThereAnyEggOnMachines();

    void NotifyMachineUnlockProgress(const std::string& machineId);
    void CheckOtherMachinesIfTheyAreUnlocked(const std::string& machineWithNewToysId);
    void CheckIfMachineIsCollectionComplete(const std::string& machineId);

    void OnStart() override;

    engine::Event<std::string /*machineId*/> OnMachineUnlocked;
    engine::Event<std::string /*machineId*/, int /*ownedToys*/, int /*totalNeededToys*/> OnMachineUnlockProgress;
    engine::Event<std::string /*machineId*/> OnMachineCollectionCompleted;
    int lastQueriedTimeLimitedMachine = 0;

private:
    Rows<Machine> LoadRows() const override { return Machine::GetAll(); }
    const Machine& Require(const std::string& machineId);
};
