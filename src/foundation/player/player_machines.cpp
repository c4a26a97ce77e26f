/*
 * Keeps the saved items, the reset count and the last and next reset times of each machine, and
 * changes which machine is current. Once the tutorial is done, the presence of a saved-items entry
 * steers the filling: without one, GetItemsInTheMachine asks for fresh content, while an existing
 * entry is returned as it is, even when empty. Forgetting or refilling a machine therefore means
 * removing its entry.
 */
#include "engine/core/lists.h"
#include "foundation/data/datamodel.h"
#include "foundation/player/player_manager.h"
#include "foundation/utils/utils.h"
#include "gameplay/claw_requests.h"
#include "gameplay/content/items_helper.h"

namespace {

// The first machine is never announced and has no prize, so it counts as dealt with from the start.
PlayerData::Ids& WithFirstMachine(PlayerData::Ids& machines) {
    if (machines.empty()) machines.emplace_back(Machine::kFirstId);
    return machines;
}

}  // namespace

std::string PlayerManager::MachineOrCurrent(const std::string& machineId) const {
    return machineId.empty() ? player.currentMachine : machineId;
}

void PlayerManager::SetCurrentMachine(const std::string& machineId) {
    // A machine whose last reset is still Min() has its clock started here. The save this asks for
    // is made at the end of the frame, so it already holds the machine assigned below.
    if (!HasTimeOfLastReset(machineId)) AddMachineResets(true, machineId);
    player.currentMachine = MachineOrCurrent(machineId);
}

const std::string& PlayerManager::GetCurrentMachineToDisplay() {
    // Filled once, so the displayed machine does not follow later changes of the current one;
    // setting it to an empty id makes the next call take the current machine again.
    if (currentMachineToDisplay.empty()) currentMachineToDisplay = player.currentMachine;
    return currentMachineToDisplay;
}

void PlayerManager::EnsureTimeLimitedMachine() {
    const Machine* machine = Machine::GetMachineById(player.currentMachine);
    if (!machine || (machine->isTimeLimited() && !machine->IsWithinWindow(Now())))
        player.currentMachine = Machine::kFirstId;
}

bool PlayerManager::IsMachineUnlocked(const std::string& machineId) const {
    return engine::Contains(player.machinesUnlocked, machineId);
}

bool PlayerManager::IsMachineUnlockedNotificationSeen(const std::string& machineId) {
    return engine::Contains(WithFirstMachine(player.machineUnlockedSeenNotifications), machineId);
}

void PlayerManager::SetMachineUnlockedNotificationSeen(const std::string& machineId) {
    engine::AddUnique(WithFirstMachine(player.machineUnlockedSeenNotifications), machineId);
}

bool PlayerManager::IsMachineUnlockedPrizeRedeemed(const std::string& machineId) {
    return engine::Contains(WithFirstMachine(player.machineUnlockedPrizeRedeemed), machineId);
}

void PlayerManager::SetMachineUnlockedPrizeRedeemed(const std::string& machineId) {
    engine::AddUnique(WithFirstMachine(player.machineUnlockedPrizeRedeemed), machineId);
}

std::optional<std::vector<ItemData>> PlayerManager::GetItemsInTheMachine() {
    auto& saved = player.itemsInTheMachineByMachine;
    if (IsTutorialDone() && !saved.Contains(player.currentMachine)) {
        // The empty entry goes in before the spawn, so a repeated call returns an empty list
        // instead of asking for content twice.
        saved.FindOrAdd(player.currentMachine);
        claw_requests::SpawnContent();
        return std::nullopt;
    }
    std::vector<ItemData> items;
    for (const ItemPlayerData& item : saved.FindOrAdd(player.currentMachine, player.itemsInTheMachine)) {
        items.push_back(item.ToItem());
    }
    return items;
}

void PlayerManager::SetItemsInTheMachine() {
    // The machine fills, and saves, before its scene has become the active one.
    if (!engine::scenes::Named("MainScene")) return;
    auto& saved = player.itemsInTheMachineByMachine[player.currentMachine];
    // The list is replaced whole; without this, each save would add the same items again.
    saved.clear();
    for (const ItemData& item : ItemsHelper::GetItems()) saved.push_back(ItemPlayerData::From(item));
}

void PlayerManager::ForgetItemsInTheMachine() {
    // As only a finished tutorial spawns fresh items.
    if (!IsTutorialDone()) return;
    player.itemsInTheMachineByMachine.Remove(player.currentMachine);
    // Otherwise a save made before the fresh items arrive could store the old ones and bring the
    // removed entry back.
    SaveAllowed = false;
}

void PlayerManager::RefillMachineAway(const std::string& machineId) {
    // As only a finished tutorial spawns fresh items.
    if (IsTutorialDone()) player.itemsInTheMachineByMachine.Remove(machineId);
    AddMachineResets(false, machineId);
}

int& PlayerManager::CheckCurrentMachineResets(const std::string& machineId) {
    // A machine without its own count starts from the record's single one. The result is a
    // reference, so AddMachineResets increments the record itself.
    return player.currentMachineResetsByMachine.FindOrAdd(MachineOrCurrent(machineId), player.currentMachineResets);
}

engine::DateTime& PlayerManager::CheckTimeOfLastReset(const std::string& machineId) {
    return player.timeOfLastResetByMachine.FindOrAdd(MachineOrCurrent(machineId), player.timeOfLastReset);
}

engine::DateTime PlayerManager::NextResetTime(const std::string& machineId) const {
    // The wait depends on how many of this machine's toys are collected. The id must already be
    // resolved, as an empty one is not replaced here.
    const auto* row =
        ResetContentTime::GetByToysAmount(machineId, static_cast<int>(GetcollectedToys(machineId).size()));
    if (!row) throw DataError("There is no ResetContentTime for " + machineId);
    return Now().AddSeconds(row->secondsForReset);
}

void PlayerManager::AddMachineResets(bool savePlayerImmediately, const std::string& machineId) {
    const std::string machine = MachineOrCurrent(machineId);
    // This comes first because NextResetTime can throw, and then neither the count nor the last
    // reset time has changed.
    player.timeOfMachineReset[machine] = NextResetTime(machine);
    ++CheckCurrentMachineResets(machine);
    CheckTimeOfLastReset(machine) = Now();
    if (savePlayerImmediately) SavePlayer();
}

engine::DateTime PlayerManager::GetTImeToResetMachine(const std::string& machineId) {
    const std::string machine = MachineOrCurrent(machineId);
    // Only a missing time is set. One that has already passed is returned unchanged until
    // AddMachineResets moves it.
    if (!player.timeOfMachineReset.Contains(machine)) {
        player.timeOfMachineReset[machine] = NextResetTime(machine);
        SavePlayer();
    }
    return player.timeOfMachineReset[machine];
}

std::vector<engine::DateTime> PlayerManager::CalculateAllMachineResets() const {
    std::vector<DateTime> times;
    for (const auto& [machineId, time] : player.timeOfMachineReset) times.push_back(time);
    std::ranges::stable_sort(times, std::greater());
    return times;
}

void PlayerManager::GrantFreeReset(int amount) {
    player.freeResetsEarned = Utils::SaturatingAdd(player.freeResetsEarned, amount);
}

void PlayerManager::SetFreeResetRedeemed(bool redeemed) {
    // Redeeming uses up one earned reset, so 2 become 1; passing false clears the flag and gives
    // nothing back.
    if (redeemed) --player.freeResetsEarned;
    player.freeResetRedeemed = redeemed;
}

bool PlayerManager::IsTutorialReadyForMachineCleaned() {
    if (!ItemsHelper::GetItems().empty() || player.freeResetRedeemed) return false;
    // Asking can change the record: 0 earned resets become 1, but 3 stay 3, so repeated calls do
    // not pile them up.
    if (player.freeResetsEarned == 0) player.freeResetsEarned = 1;
    return true;
}
