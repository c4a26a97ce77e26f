/*
 * Toggles the collection popup and then fills it for the world on display. This also runs when the
 * tap closes it, so it is back on page 1 next time.
 */
#include "screens/collection/collection_button_controller.h"

#include "foundation/player/player_manager.h"
#include "screens/collection/popup_collection_content_controller.h"
#include "ui/popups/find_popup.h"

void CollectionButtonController::ToggleContent() {
    const auto popup = FindPopup<PopupCollectionContentController>();
    if (!popup) return;
    popup->ToggleVisibility();
    popup->Init(PlayerManager::Instance()->GetCurrentMachineToDisplay());
}
