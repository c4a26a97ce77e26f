/*
 * Runs one slot of the egg bar: it shows the lock and the boosts, passes taps on to the egg, hands
 * a finished egg to the collect popup and sells the next slot. Whether the slot is locked is
 * worked out from the player's number of free slots each time, while ShowAsLocked changes only the
 * look. Init has to come first, since the other methods find their slot by the index that it sets.
 * Buying runs from a tap through UnlockSlot and the popup's pay button to PayForSlot.
 */
#include "progression/slots/slot_button_controller.h"

#include <set>

#include "foundation/data/rows/machines.h"
#include "foundation/player/player_manager.h"
#include "foundation/utils/utils.h"
#include "platform/clock.h"
#include "progression/eggs/egg_manager.h"
#include "progression/eggs/item_controller.h"
#include "progression/opening/collect_egg_controller.h"
#include "progression/slots/slots_controller.h"
#include "screens/store/popup_buy_slot.h"
#include "services/localization/localization_manager.h"
#include "ui/popups/find_popup.h"
#include "ui/util/util.h"

void SlotButtonController::Init(int slot, bool isLocked, std::function<void()> afterUnlock) {
    slotIndex = slot;
    onUnlock = std::move(afterUnlock);
    ShowAsLocked(isLocked);
    ShowSlotArt();
}

void SlotButtonController::ShowAsLocked(bool isLocked) {
    unlockGroup->SetActive(isLocked);
}

void SlotButtonController::ShowSlotArt() {
    const std::vector<std::string> applied = PlayerManager::Instance()->GetBoostForSlot(slotIndex);
    // The set drops repeats, so a slot with the boosts A, A and B shows two children.
    Utils::ShowChildren(*boosts, static_cast<int>(std::set(applied.begin(), applied.end()).size()));
}

bool SlotButtonController::IsLocked() const {
    // The index counts from 0: with two free slots, 0 and 1 are open and 2 is locked.
    return slotIndex >= PlayerManager::Instance()->GetFreeSlotsAmount();
}

Ref<ItemController> SlotButtonController::Item() const {
    for (const Ref<ItemController> item : GetNode().GetAllInChildren<ItemController>()) {
        // An item that is being destroyed can still be found among the children. Skipping it lets
        // the loop in Clean move on and come to an end.
        if (!item->GetNode().IsBeingDestroyed()) return item;
    }
    return {};
}

void SlotButtonController::OnTap() {
    if (IsLocked()) {
        UnlockSlot();
    } else if (const Ref<ItemController> item = Item()) {
        item->OnItemTap();
    }
}

void SlotButtonController::CollectEgg(bool forced) {
    const PlayerSlotContains* content = PlayerManager::Instance()->GetSlotContent(slotIndex);
    if (IsLocked() || !content) return;
    // An egg whose time equals now has to wait a moment longer. Forcing skips this test, but not
    // the ones for a locked or empty slot.
    if (!forced && content->time >= platform::Clock().Now()) return;

    const std::string eggId = content->element;  // Opening empties the record.
    if (const auto popup = FindPopup<CollectEggController>()) popup->CollectEgg(eggId, *this, slotIndex, forced);
}

void SlotButtonController::Clean() {
    while (const Ref<ItemController> item = Item()) {
        puffPrefab.Instantiate(GetNode());
        item->GetNode().Destroy();
    }
    ShowSlotArt();
}

std::optional<int> SlotButtonController::NextSlotPrice() {
    const PlayerManager& player = *PlayerManager::Instance();
    const Machine* machine = Machine::GetMachineById(player.GetCurrentMachine());
    if (!machine) return std::nullopt;
    // With one free slot the second is for sale; any other count gets the price of the third.
    return player.GetFreeSlotsAmount() == 1 ? machine->slot2GemPrice : machine->slot3GemPrice;
}

void SlotButtonController::UnlockSlot() {
    const Ref<PopupBuySlot> popup = FindPopup<PopupBuySlot>();
    const std::optional<int> price = NextSlotPrice();
    if (!popup || !price) return;

    popup->ShowPopup();
    // The price is copied into the callback, so the player pays what the popup showed even if the
    // current machine changes meanwhile.
    popup->Init({.mainDescription = Localize("popup_buy_coins_get_slot_description"),
                 .cost = *price,
                 .currency = Currencies::GEM,
                 .onPayButtonTap = OwnedBy(*this, [this, price = *price] { PayForSlot(price); })});
    if (const Ref<SlotsController> bar = SlotsController::Find()) bar->ShowHideTutorialArrow(false);
}

void SlotButtonController::PayForSlot(int price) {
    PlayerManager& player = *PlayerManager::Instance();
    PopupBuySlot& popup = *FindPopup<PopupBuySlot>();
    if (!player.HasEnoughCurrency("GEM", price)) {
        Util::OpenStore();
        popup.HidePopup();
        return;
    }
    // The slot is unlocked before the gems are spent, so a refusal here costs the player nothing.
    if (!player.UnlockSlot()) return;
    player.SpendGems(price);
    EggManager::Instance()->TriggerCheckOfNextFreeSlot();

    // Slots open from the left, whichever lock was tapped.
    const Node& opened = GetNode().Parent()->Child(player.GetFreeSlotsAmount() - 1);
    // The effect takes itself away once it has played.
    if (const Ref<Animator> effect = opened.Get<SlotButtonController>()->unlockAnimation)
        effect->GetNode().SetActive(true);
    // A callback takes over the redrawing entirely; without one, this button just drops its own
    // lock.
    if (onUnlock) {
        onUnlock();
    } else {
        ShowAsLocked(false);
    }
    popup.HidePopup();
    // Saved last, when both the new slot and the spent gems are in the player's record.
    player.SavePlayer();
}
