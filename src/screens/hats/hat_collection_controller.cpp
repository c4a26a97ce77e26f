/*
 * Builds the cells of one shelf page from the hat list and keeps their lock and selection in step
 * with the player. A new page starts with fresh cells, after which a pass over the owned hats
 * selects the worn one. A tap, or a request by id, ends in SelectHat, which marks one cell and
 * passes the hat on to the shelf popup.
 */
#include "screens/hats/hat_collection_controller.h"

#include "foundation/player/player_manager.h"
#include "screens/hats/hat_collection_item_controller.h"
#include "screens/hats/popup_hat_selector_controller.h"

// Both ends are cut to the list: with 30 hats, from 24 and count 12 give the hats at 24 to 29, and
// from 36 gives none.
Rows<Hat> HatCollectionController::GetHatsInRange(int from, int count) {
    const Rows<Hat>& hats = Hat::GetAllHats();
    if (from < 0 || count < 0) return hats;
    const int size = static_cast<int>(hats.size());
    return {hats.begin() + std::min(from, size), hats.begin() + std::min(from + count, size)};
}

void HatCollectionController::ShowHatsInRange(int from, int count) {
    ClearAllHatsShown();
    FillAllSlotsWithBlackVersionOfAssets(from, count);
    // Owned hats on other pages have no cell here, so ShowHat passes over them.
    for (const std::string& hatId : PlayerManager::Instance()->GetOwnedHats()) AddItemToCollection(hatId);
}

void HatCollectionController::FillAllSlotsWithBlackVersionOfAssets(int from, int count) {
    for (const Hat* hat : GetHatsInRange(from, count)) {
        const auto cell = collectionItemPrefab.Instantiate<HatCollectionItemController>(*GridContent);
        cell->GetNode().SetName(hat->id);
        cell->SetHat(*hat, !PlayerManager::Instance()->HasHat(hat->id), false,
                     OwnedBy(*this, [this, cell, hat] { SelectHat(*cell, *hat); }));
        cells_.push_back(cell);
    }
}

void HatCollectionController::ClearAllHatsShown() {
    // Disabling a cell marks its owned hat as seen, so the node is switched off before it is
    // destroyed.
    for (const auto& cell : std::exchange(cells_, {})) cell->GetNode().SetActive(false).Destroy();
}

Ref<HatCollectionItemController> HatCollectionController::CellOf(const std::string& hatId) const {
    const auto found = std::ranges::find_if(cells_, [&](const auto& cell) { return cell->GetHat().id == hatId; });
    return found == cells_.end() ? nullptr : *found;
}

void HatCollectionController::ShowHat(const std::string& hatId, bool forceSelection) {
    const auto cell = CellOf(hatId);
    if (!cell) return;
    const PlayerManager& player = *PlayerManager::Instance();
    cell->SetSelected(forceSelection || player.GetCurrentHatId() == hatId);
    cell->SetLocked(!player.HasHat(hatId));
}

void HatCollectionController::SelectHatWithId(const std::string& hatId) {
    // A locked cell can still be selected by a tap, whose callback goes straight to SelectHat.
    if (const auto cell = CellOf(hatId); cell && !cell->IsLocked()) SelectHat(*cell, cell->GetHat());
}

void HatCollectionController::SelectHat(HatCollectionItemController& item, const Hat& hat) {
    for (const auto& cell : cells_) cell->SetSelected(cell.Get() == &item);
    hatSelectorController->ShowSelectedHat(hat.id);
}
