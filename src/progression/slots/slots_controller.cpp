/*
 * Fills the bar with one slot for each place the player has on the current machine, puts the saved
 * eggs back and later passes refreshes on to the slots. Nothing is built before initialization is
 * ready. Slots come before eggs, because an egg is sent to its slot by the node name that
 * BuildSlots gave it. The later calls walk slotControllers, which is in index order, and find
 * nothing to do while it is empty. One arrow serves both the tutorial and the single hint to buy a
 * further slot.
 */
#include "progression/slots/slots_controller.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/player/player_manager.h"
#include "platform/preferences.h"
#include "progression/eggs/egg_manager.h"
#include "progression/eggs/item_controller.h"
#include "progression/machines/machine_manager.h"
#include "progression/slots/slot_button_controller.h"
#include "progression/tutorial/tutorial_arrow.h"

namespace {
// Only the presence of this key is tested here, not the value stored under it.
constexpr char kSecondSlotHintKey[] = "HasTriedToBuySecondSlot";
}  // namespace

Ref<SlotsController> SlotsController::Find() {
    const Ref<Node> bar = engine::scenes::Find("/CanvasBottomUI/SlotsContainer", Search::IncludeInactive);
    return bar ? bar->Get<SlotsController>() : nullptr;
}

// Index 0 gives "Slot1". BuildSlots and RestoreEggs both take the name from here, so that they
// agree.
std::string SlotsController::SlotName(int slotIndex) {
    return "Slot" + std::to_string(slotIndex + 1);
}

void SlotsController::OnStart() {
    InitializationManager::WhenReady(*this, [this] { Build(); });
}

void SlotsController::Build() {
    PlayerManager& player = *PlayerManager::Instance();
    player.OnChangePremiumCurrency.Subscribe(*this, [this](int gems, int, bool) { CheckForSecondSlot(gems); });
    // The arrow is still needed while the tutorial runs or the hint has not been given. Its
    // holder, tutorialObject, exists either way.
    if (!player.IsTutorialDone() || !platform::Prefs().HasKey(kSecondSlotHintKey)) {
        TutorialArrow.Instantiate(*tutorialObject);
    }
    tutorialObject->SetActive(false);
    BuildSlots();
    RestoreEggs();
}

void SlotsController::BuildSlots() {
    PlayerManager& player = *PlayerManager::Instance();
    const Template slotPrefab = MachineManager::Instance()->GetMachine(player.GetCurrentMachine())->slotAssetPath;
    for (int index = 0; index < player.GetPlayerSlots(); ++index) {
        const Ref<SlotButtonController> slot = slotPrefab.Instantiate<SlotButtonController>(*slotsContainer);
        if (!slot) return;
        slot->GetNode().SetName(SlotName(index));
        // Slots are unlocked from the left: with 2 free of 4, indexes 2 and 3 start locked.
        slot->Init(index, index >= player.GetFreeSlotsAmount(), OwnedBy(*this, [this] { RefreshSlots(); }));
        slotControllers.push_back(slot);
    }
}

void SlotsController::RestoreEggs() {
    PlayerManager& player = *PlayerManager::Instance();
    const auto records = player.GetAllSlots();
    for (int index = 0; index < std::ssize(records); ++index) {
        // The position in the records is the slot index, so an empty record is skipped and not
        // closed up.
        if (!records[index]) continue;
        if (const Egg* egg = EggManager::Instance()->GetOneById(records[index]->element)) {
            EggManager::Instance()->EggToHatch(*egg, records[index]->time, SlotName(index), false);
        } else {
            // Nothing could ever open it, and it may sit in the player's only slot.
            engine::log::Warning("Emptying {}: there is no egg {}", SlotName(index), records[index]->element);
            player.FreeSlot(index);
        }
    }
}

void SlotsController::RefreshSlots() {
    const int unlocked = PlayerManager::Instance()->GetFreeSlotsAmount();
    for (const Ref<SlotButtonController> slot : slotControllers) slot->ShowAsLocked(slot->slotIndex >= unlocked);
}

void SlotsController::CheckForSlotsArt() {
    for (const Ref<SlotButtonController> slot : slotControllers) slot->ShowSlotArt();
}

void SlotsController::ApplyBoostAnimations() {
    for (const Ref<SlotButtonController> slot : slotControllers) {
        if (const Ref<ItemController> item = slot->Item()) item->ApplyBoostAnimations(slot->slotIndex);
    }
}

void SlotsController::ShowHideTutorialArrow(bool active) {
    if (active && !slotControllers.empty()) {
        // During the tutorial it points at the egg, afterwards at the next slot to buy.
        PlayerManager& player = *PlayerManager::Instance();
        // The number of free slots is also the index of the first locked one: with 2 free, index
        // 2. When all are free, the clamp below falls back to the last slot.
        const std::size_t wanted = player.IsTutorialDone() ? player.GetFreeSlotsAmount() : 0;
        const Node& slot = slotControllers[std::min(wanted, slotControllers.size() - 1)]->GetNode();
        // Only x follows the slot; the arrow keeps its own height.
        tutorialObject->SetWorldPosition({slot.WorldPosition().x, tutorialObject->WorldPosition().y});
    }
    PopTutorialArrow(*tutorialObject, active);
}

void SlotsController::CheckForSecondSlot(int newAmount) {
    // Following the arrow must lead to the slot bought, not to the store.
    const std::optional<int> price = SlotButtonController::NextSlotPrice();
    if (!price || newAmount < *price || platform::Prefs().HasKey(kSecondSlotHintKey)) return;
    // Written before the check below, so the hint is spent even when no locked slot is left to
    // point at.
    platform::Prefs().SetInt(kSecondSlotHintKey, 1);

    // Only a tap on a lock takes the arrow away again.
    const PlayerManager& player = *PlayerManager::Instance();
    if (player.GetFreeSlotsAmount() < player.GetPlayerSlots()) ShowHideTutorialArrow(true);
}

void SlotsController::DisplayNonTutorialSlots(bool show) {
    StartRoutine(DisplayLaterSlots(show));
}

Routine SlotsController::DisplayLaterSlots(bool show) {
    // The slots may not exist yet, since Build waits for initialization, so this looks again each
    // frame within the time limit. Slot 0 is left as it is.
    for (; timeWaiting <= timeLimitWaiting; timeWaiting += Time().delta) {
        if (slotControllers.size() > 1) {
            for (std::size_t i = 1; i < slotControllers.size(); ++i) slotControllers[i]->GetNode().SetActive(show);
            co_return;
        }
        co_await NextFrame();
    }
}
