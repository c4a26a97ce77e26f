/*
 * Brings a loaded record up to the current version by running, in order, each numbered step it has
 * not had yet. The order matters, as later steps read what earlier ones filled in: Migration10
 * works from the reset times that Migration2 sorts by machine. The version is stamped at the end,
 * which keeps steps that append to lists from running twice.
 */
#include "foundation/save/migration_manager.h"

#include "engine/core/lists.h"
#include "foundation/data/datamodel.h"
#include "foundation/player/player_data.h"
#include "foundation/player/tutorial_flags.h"

// Contents and resets became a matter of each machine.
void MigrationManager::Migration2(PlayerData& record) {
    record.itemsInTheMachineByMachine.FindOrAdd(record.currentMachine, record.itemsInTheMachine);
    record.timeOfLastResetByMachine.FindOrAdd(record.currentMachine, record.timeOfLastReset);
}

void MigrationManager::Migration3(PlayerData& record) {
    record.currentMachineResetsByMachine.FindOrAdd(record.currentMachine, record.currentMachineResets);
}

void MigrationManager::Migration4(PlayerData& record) {
    engine::AddUnique(record.machineUnlockedPrizeRedeemed, std::string(Machine::kFirstId));
}

void MigrationManager::Migration5(PlayerData& record) {
    for (const Machine* machine : Machine::GetAll()) {
        // With 12 toys, machines asking for 0 or 10 are unlocked and one asking for 25 is not.
        if (std::ssize(record.collectedToys) >= machine->toysToUnlockAmount)
            record.machinesUnlocked.push_back(machine->id);
    }
}

void MigrationManager::Migration6(PlayerData& record) {
    record.inGameCurrency.FindOrAdd(Config::GetText("hat_gacha_spin_ticket_currency_name"));
}

void MigrationManager::Migration7(PlayerData& record) {
    // Hats owned already count as seen, so they do not show up as new.
    record.hatsSeen.insert(record.hatsSeen.end(), record.ownedHats.begin(), record.ownedHats.end());
}

void MigrationManager::Migration8(PlayerData& record) {
    if (record.id.empty()) record.id = "123abc";
}

void MigrationManager::Migration9(PlayerData& record) {
    record.dailyTasks.FindOrAdd("RESET_MACHINE");
}

// The next reset is stored, where it used to be worked out from the last one.
void MigrationManager::Migration10(PlayerData& record) {
    // A single entry is enough to show that reset times are already stored, and then none is
    // touched.
    if (!record.timeOfMachineReset.empty()) return;
    for (const auto& [machineId, lastReset] : record.timeOfLastResetByMachine) {
        const auto toys = std::ranges::count_if(Toy::GetAllToysPerMachine(machineId), [&](const Toy* toy) {
            return engine::Contains(record.collectedToys, toy->id);
        });
        // A last reset at 10:00 with 3600 seconds gives 11:00. A machine without a matching row
        // gets no entry.
        if (const auto* row = ResetContentTime::GetByToysAmount(machineId, static_cast<int>(toys))) {
            record.timeOfMachineReset[machineId] = lastReset.AddSeconds(row->secondsForReset);
        }
    }
}

// Runs for every record, since the preferences may be younger than the save.
void MigrationManager::Migration11(const PlayerData& record) {
    if (record.tutorialDone) tutorial_flags::SetOnce();
}

PlayerData& MigrationManager::RunMigrations(PlayerData& record) {
    int version = 2;
    for (const auto migration : {Migration2, Migration3, Migration4, Migration5, Migration6, Migration7, Migration8,
                                 Migration9, Migration10}) {
        // The counter moves on whether or not the step runs, so the list must stay in order
        // without gaps. A record at version 4 skips the first three and runs Migration5 to
        // Migration10.
        if (record.migrationVersion < version++) migration(record);
    }
    Migration11(record);
    record.migrationVersion = migrationVersion;
    return record;
}
