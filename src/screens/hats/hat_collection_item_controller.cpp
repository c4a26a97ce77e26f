/*
 * Draws one hat cell and records when the player has seen its hat. SetHat must come first, since
 * GetHat dereferences the row it stores, and that row must outlive the cell.
 */
#include "screens/hats/hat_collection_item_controller.h"

#include "foundation/data/rows/collectibles.h"
#include "foundation/player/player_manager.h"

void HatCollectionItemController::SetHat(const Hat& shown, bool isLocked, bool selected, std::function<void()> onTap) {
    hat = &shown;
    onSelect = std::move(onTap);
    hatContainer->sprite = shown.collectionAsset;
    boughtWithMoney->SetActive(!shown.iap.empty() || !shown.urlDownload.empty());
    recentlyUnlocked->SetActive(!isLocked && !PlayerManager::Instance()->IsHatSeen(shown.id));
    // Comes after boughtWithMoney is set, because unlocking hides that mark again; the other way
    // round an owned hat would keep it.
    SetLocked(isLocked);
    SetSelected(selected);
}

void HatCollectionItemController::SetLocked(bool isLocked) {
    locked = isLocked;
    lockIcon->SetActive(locked);
    hatContainer->color = locked ? lockedTint : Color::White();
    if (!locked) HasBeenBought();
}

void HatCollectionItemController::OnCollectionItemClick() {
    if (!onSelect) return;
    SetSelected(true);
    recentlyUnlocked->SetActive(false);
    MarkSeen();
    onSelect();
}

// OnDisable can run before SetHat, hence the test for a hat. A locked hat stays unseen, so its
// mark can appear once it is owned.
void HatCollectionItemController::MarkSeen() {
    const auto player = PlayerManager::Instance();
    if (player && hat && !locked && !player->IsHatSeen(hat->id)) player->MarkHatSeen(hat->id);
}
