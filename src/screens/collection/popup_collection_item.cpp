/*
 * Fills the card with a toy's texts, stars and picture, tells the listeners, and only then shows
 * it, so it does not appear with the previous toy.
 */
#include "screens/collection/popup_collection_item.h"

#include "foundation/data/rows/collectibles.h"
#include "progression/opening/rarity_group_controller.h"
#include "progression/opening/toy_image_controller.h"
#include "services/localization/localize_me.h"

void PopupCollectionItem::Show(const Toy& toy) {
    LocalizeMe::Bind(title->GetNode(), toy.name);
    LocalizeMe::Bind(description->GetNode(), toy.description);
    // The name's key is built from the id: a machineId of "farm" gives "farm_name".
    LocalizeMe::Bind(worldName->GetNode(), toy.machineId + "_name");
    toyImageController->Init(toy);
    rgc->SetStars(toy.rarity);
    OnToyShown.Raise(toy);
    ShowPopup();
}
