/*
 * Manages the egg slots: which are free, what each holds, when its egg is ready and which boosts
 * it has. Slots are entries in the player's record that may be empty, and most methods reach them
 * through GetSlotContent, which gives null for an empty slot or a bad index. Changes made through
 * that pointer land in the record itself, and a save has to be asked for afterwards.
 */
#include "engine/core/lists.h"
#include "foundation/player/player_manager.h"
#include "foundation/player/tutorial_flags.h"
#include "platform/preferences.h"
#include "services/notifications/notification_manager.h"

std::string PlayerManager::GetFreeSlot() const {
    for (int index = 0; index < player.freeSlotsAmount && index < std::ssize(player.elementsInSlot); ++index) {
        // Names count from one and indexes from zero: with two slots unlocked and the first taken,
        // the answer is "Slot2".
        if (!player.elementsInSlot[index]) return "Slot" + std::to_string(index + 1);
    }
    return {};
}

bool PlayerManager::UnlockSlot() {
    if (player.freeSlotsAmount >= player.slotsAmount) return false;
    ++player.freeSlotsAmount;
    return true;
}

void PlayerManager::GrantEgg(const std::string& elementId, int index) {
    // The boosts are read before the slot is overwritten, so those of an egg already there carry
    // over to the new one.
    player.elementsInSlot.at(index) =
        PlayerSlotContains{.element = elementId, .index = index, .appliedBoosts = GetBoostForSlot(index)};
    SavePlayer();
}

void PlayerManager::SetTimerForEggAtIndex(int index, DateTime time) {
    if (!GetSlotContent(index)) return;
    ModifyEggTime(index, time);
    // Before the tutorial is over, a timer must not bring up the permission request.
    if (platform::Prefs().GetInt(tutorial_flags::kFinished) == 1)
        StartRoutine(NotificationManager::RequestPermissionToSendNotifications());
}

void PlayerManager::ModifyEggTime(int index, DateTime finish) {
    PlayerSlotContains* egg = GetSlotContent(index);
    if (!egg) return;
    egg->time = finish;
    SavePlayer();
}

PlayerSlotContains* PlayerManager::GetSlotContent(int index) {
    const bool taken = index >= 0 && index < std::ssize(player.elementsInSlot) && player.elementsInSlot[index];
    return taken ? &*player.elementsInSlot[index] : nullptr;
}

std::vector<std::optional<PlayerSlotContains>> PlayerManager::GetAllSlots() const {
    auto slots = player.elementsInSlot;
    // Pads a shorter list with empty slots, so callers can count on kSlotCount entries.
    slots.resize(PlayerData::kSlotCount);
    return slots;
}

void PlayerManager::FreeSlot(int index) {
    player.elementsInSlot.at(index).reset();
    SavePlayer();
}

float PlayerManager::PercentageTimeLeft(int index, int time) {
    const PlayerSlotContains* egg = GetSlotContent(index);
    // A fraction, not a percentage: 30 seconds left of 120 gives 0.25. An empty slot gives -1, and
    // a time of zero counts as one second to avoid dividing by it.
    return egg ? static_cast<float>((egg->time - Now()).TotalSeconds() / std::max(time, 1)) : -1;
}

void PlayerManager::BuyBoostForSlot(int slotIndex, const Boost& boost) {
    PlayerSlotContains* egg = GetSlotContent(slotIndex);
    if (egg && engine::AddUnique(egg->appliedBoosts, boost.id)) SavePlayer();
}

PlayerManager::Ids PlayerManager::GetBoostForSlot(int slotIndex) {
    const PlayerSlotContains* egg = GetSlotContent(slotIndex);
    return egg ? egg->appliedBoosts : Ids();
}

bool PlayerManager::IsboostApplied(int slotIndex, const std::string& boost) {
    return engine::Contains(GetBoostForSlot(slotIndex), boost);
}

void PlayerManager::MarkAppliedBoostForSlot(int slot, const std::string& boostName, DateTime finish) {
    PlayerSlotContains* egg = GetSlotContent(slot);
    // The finish moves only when SPEEDUP is newly added; applying it again leaves the time alone.
    if (egg && engine::AddUnique(egg->appliedBoosts, boostName) && boostName == "SPEEDUP") egg->time = finish;
    SavePlayer();
}

void PlayerManager::CheckExpiredBoosts(const std::string& slot) {
    if (auto* boosts = player.activeBoost.Find(slot)) {
        // A boost ends at the very moment of availableUntil, not after it.
        std::erase_if(*boosts, [](const BoostDefinition& boost) { return boost.availableUntil <= Now(); });
    }
}
