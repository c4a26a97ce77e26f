/*
 * Fills the grid in two passes: each slot first becomes a silhouette or is emptied, and then the
 * toys the player has are brought to life. preShownToysIds links the two, as an id's index is also
 * its slot's index; empty slots come only after the filled ones. Slots are added when there are
 * too few and reused from page to page.
 */
#include "screens/collection/collection_controller.h"

#include "engine/core/strings.h"
#include "foundation/player/player_manager.h"
#include "progression/catalogs/toy_manager.h"
#include "screens/collection/collection_item_controller.h"
#include "ui/widgets/load_sprite.h"

void CollectionController::ShowToysInRange(int from, int count, const std::string& machineId) {
    FillAllSlotsWithBlackVersionOfAssets(from, count, machineId);
    for (int i = 0; i < std::ssize(preShownToysIds); ++i) {
        if (PlayerManager::Instance()->HasItem(preShownToysIds[i])) AddItemToCollection(i);
    }
}

void CollectionController::FillAllSlotsWithBlackVersionOfAssets(int from, int count, const std::string& machineId) {
    // kWholeList counts only when given for both. If just one of them is -1, the slots stay as
    // they were.
    if ((from == kWholeList) != (count == kWholeList)) return;
    const Rows<Toy>& toys = ToyManager::Instance()->GetAllToys(
        machineId.empty() ? PlayerManager::Instance()->GetCurrentMachineToDisplay() : machineId);
    const int total = static_cast<int>(toys.size());
    // With 45 toys, a range of 20 from 40 shows min(20, 45 - 40) = 5 of them. A start of -1
    // becomes 0, and one past the end shows none.
    const int first = std::clamp(from, 0, total);
    const int shown = count == kWholeList ? total : std::min(count, total - first);

    // The grid does not shrink: after a whole list of 45, a page of 20 leaves 25 slots empty.
    EnsureSlots(std::max(itemPerGrid, shown));
    preShownToysIds.clear();
    for (int i = 0; i < std::ssize(slots_); ++i) {
        const Toy* toy = i < shown ? toys[first + i] : nullptr;
        ShowSilhouette(slots_[i], toy);
        if (toy) preShownToysIds.push_back(toy->id);
    }
}

void CollectionController::AddItemToCollection(int index) {
    const Slot& slot = slots_.at(index);
    slot.picture->SetColor(Color::White());
    slot.picture->image->look = engine::Look::Normal;
    // The slot keeps the toy that ShowSilhouette gave it, so that pass must have run before.
    slot.item->SetViewable(true);
    slot.animator->SetEnabled(true);
    slot.animator->Play(kIdleState, engine::random::Cosmetic().Value());
}

void CollectionController::ClearAllToysShown() {
    GridContent->DestroyChildren();
    slots_.clear();
    preShownToysIds.clear();
}

void CollectionController::EnsureSlots(int count) {
    while (std::ssize(slots_) < count) {
        const auto item = collectionItemPrefab.Instantiate<CollectionItemController>(*GridContent);
        const auto picture = Template(kToyPrefab).Instantiate<UILoadSpriteFromResources>(*item->toyHolder);
        slots_.push_back({item, picture, picture->GetNode().GetInChildren<Animator>()});
    }
}

void CollectionController::ShowSilhouette(const Slot& slot, const Toy* toy) {
    slot.item->SetToy(toy, false);
    slot.item->GetNode().SetName(toy ? toy->id : "EmptySlot");
    // A reused slot may have held an owned toy in motion, so its animator is reset before it is
    // switched off.
    slot.animator->Rebind();
    slot.animator->SetEnabled(false);
    slot.picture->SetEnabled(toy != nullptr);
    if (!toy) return;
    slot.picture->GetNode().SetName(toy->id);
    // Sprites are looked up by the id in lower case, while the node keeps the id as it is.
    slot.picture->ShowSprite(engine::ToLower(toy->id));
    slot.picture->SetColor(colorWhenBlack);
    slot.picture->image->look = engine::Look::Silhouette;
}
