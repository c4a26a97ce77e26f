/*
 * Holds a slot's toy and whether it may be looked at. A slot is viewable only with a toy, so a tap
 * that passes the check can dereference it.
 */
#include "screens/collection/collection_item_controller.h"

#include "screens/collection/popup_collection_item.h"
#include "ui/popups/find_popup.h"

void CollectionItemController::SetToy(const Toy* newToy, bool isViewable) {
    toy = newToy;
    viewable = toy && isViewable;
    OnOwnedToyChanged.Raise(viewable ? toy : nullptr);
}

void CollectionItemController::OnCollectionItemClick() {
    if (!viewable) return;
    if (const auto card = FindPopup<PopupCollectionItem>()) card->Show(*toy);
}
