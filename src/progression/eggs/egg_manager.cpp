/*
 * Puts eggs into the hatching slots and keeps the egg rows for lookups. EggToHatch settles on a
 * slot, Place records the egg with the player and builds its item under the slot's node, and
 * hasNextFreeSlot then tells listeners whether another slot is open. The rows are loaded at start
 * if the data is there, or else by the first lookup.
 */
#include "progression/eggs/egg_manager.h"

#include "foundation/data/dao.h"
#include "foundation/player/player_manager.h"
#include "progression/eggs/item_controller.h"
#include "progression/machines/machine_manager.h"
#include "progression/opening/popup_speed_up_egg_hatching_controller.h"
#include "progression/slots/slot_button_controller.h"
#include "progression/tutorial/tutorial_helper.h"
#include "ui/popups/find_popup.h"

void EggManager::OnStart() {
    if (DAO::EnsureLoaded()) Load();
}

void EggManager::Load() {
    eggs = AllRows(DAO::Data().Items.Egg);
    ready = true;
}

const Egg* EggManager::GetOneById(const std::string& id) {
    if (!ready) Load();
    return FindRow(eggs, &Egg::id, id);
}

const Machine* EggManager::GetMachine(const Egg& egg) const {
    const Rows<ContentData> appearances = RowsWhere(DAO::Data().Areas.ContentData, &ContentData::entityId, egg.id);
    for (const Machine* machine : MachineManager::Instance()->GetAllMachines(true)) {
        // Content rows that name the egg are matched with machines through contentDataId. If
        // several machines hold the egg, the order of GetAllMachines decides.
        if (FindRow(appearances, &ContentData::id, machine->contentDataId)) return machine;
    }
    return nullptr;
}

void EggManager::EggToHatch(const Egg& egg, engine::DateTime time, std::string slotName, bool showPopup) {
    if (slotName.empty()) slotName = PlayerManager::Instance()->GetFreeSlot();
    if (!slotName.empty()) Place(egg, time, slotName, showPopup);
    // Raised even when nothing was placed, so listeners hear the present state either way.
    TriggerCheckOfNextFreeSlot();
}

void EggManager::Place(const Egg& egg, engine::DateTime time, const std::string& slotName, bool showPopup) {
    // The container may be inactive at this moment, so the search includes inactive nodes. The
    // result is kept for later placements.
    if (!Slots) Slots = engine::scenes::Find("/CanvasBottomUI/SlotsContainer/Slots", Search::IncludeInactive);
    const Ref<Node> slotNode = Slots ? Slots->Find(slotName) : nullptr;
    if (!slotNode) {
        engine::log::Error("There is no {} for the egg {}", slotName, egg.id);
        return;
    }
    SlotButtonController& slot = *slotNode->Get<SlotButtonController>();

    PlayerManager& player = *PlayerManager::Instance();
    const std::string& machineId = ContentData::GetMachineForContent(egg.id)->id;
    const int toys = static_cast<int>(player.GetcollectedToys(machineId).size());
    const EggTime& eggTime = *EggTime::GetEggTimeByAmountAndRarity(toys, egg.rarity, machineId);
    // The grant has to come before Init, which writes a restored finish time into the slot's
    // record. Granting afterwards would renew the record and lose that time.
    player.GrantEgg(egg.id, slot.slotIndex);

    ItemController& item = *ItemPrefab.Instantiate<ItemController>(*slotNode);
    item.Init(egg, eggTime, time, slot);
    slot.ShowSlotArt();
    TutorialHelper::TryToShowTumblettTeachingSomething();
    if (!showPopup || !TutorialHelper::IsTutorialDone()) return;
    if (const auto popup = FindPopup<PopupSpeedUpEggHatchingController>()) popup->Show(item, slot);
}

void EggManager::TriggerCheckOfNextFreeSlot() {
    hasNextFreeSlot.Raise(!PlayerManager::Instance()->GetFreeSlot().empty());
}
