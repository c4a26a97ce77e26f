/*
 * Presents a new hat, which the player can equip at once, look up on the shelf or leave for later.
 * Init must come first, since the tap handlers work on the hat it stores. Closing goes through
 * HidePopup, which raises the hats badge unless the hat was equipped, then runs the close
 * callback.
 */
#include "screens/rewards/popup_get_hat_controller.h"

#include "progression/catalogs/hat_manager.h"
#include "screens/hats/popup_hat_selector_controller.h"
#include "services/audio/audio_manager.h"
#include "services/localization/localize_me.h"
#include "ui/badges/notification_button_manager.h"
#include "ui/helpers/asset_helper.h"
#include "ui/popups/find_popup.h"

void PopupGetHatController::Init(const Hat& hat, bool showAllButtons, std::function<void()> onEquip,
                                 std::function<void()> onClose) {
    // Only the address is kept, so the hat must outlive its time in the popup.
    theHat = &hat;
    if (onEquip) onEquipPressed = std::move(onEquip);
    if (onClose) onClosePressed = std::move(onClose);

    hatContainer->DestroyChildren();
    AssetHelper::InstantiateAsset(hat.uiAsset, *hatContainer);
    LocalizeMe::Bind(hatName->GetNode(), hat.name);
    LocalizeMe::Bind(hatDescription->GetNode(), hat.description);
    // Both buttons of the full set need the shelf, which the world select does not have.
    const bool hasFullSet = showAllButtons && FindPopup<PopupHatSelectorController>();
    allButtonsContainer->SetActive(hasFullSet);
    onlyEquipButtonContainer->SetActive(!hasFullSet);
    ShowPopup();
    PlaySound("EggHatching");
}

// The result tells whether there is a shelf, not whether it is open: a hidden shelf that may not
// be opened still gives true.
bool PopupGetHatController::ShowSelectedHatInShelfIfPossible(const Hat& hat, bool openShelfIfNotVisible) {
    const auto shelf = FindPopup<PopupHatSelectorController>();
    if (!shelf) return false;
    if (shelf->IsVisible()) {
        shelf->Init(hat.id);
        shelf->SelectHatWithId(hat.id);
    } else if (openShelfIfNotVisible) {
        shelf->Init();
        shelf->ToggleVisibility();
    }
    return true;
}

void PopupGetHatController::Equip() {
    // Must be set before HidePopup, which reads it to decide on the badge.
    equipedRightAway = true;
    HatManager::Instance()->ChangeHat(*theHat);
}

void PopupGetHatController::OnEquipTap() {
    Equip();
    // Without a shelf the popup is not closed here, and the equip callback takes over, once at
    // most.
    if (ShowSelectedHatInShelfIfPossible(*theHat, false)) {
        HidePopup();
    } else if (const auto onEquip = std::exchange(onEquipPressed, nullptr)) {
        onEquip();
    }
}

void PopupGetHatController::EquipOutside() {
    Equip();
    HidePopup();
}

void PopupGetHatController::OnGoToCollectionTap() {
    if (!ShowSelectedHatInShelfIfPossible(*theHat, true)) return;
    // Dropped before hiding, so that a visit to the shelf does not also run the close callback.
    onClosePressed = nullptr;
    HidePopup();
}

void PopupGetHatController::ToggleVisibility() {
    // Goes through the overrides, so closing by toggle also settles the badge and the callback.
    visible ? HidePopup() : ShowPopup();
}

void PopupGetHatController::HidePopup() {
    // Taken first, since hiding lets the next queued reward in, which may be another hat.
    const bool wasEquipped = std::exchange(equipedRightAway, false);
    const auto onClose = std::exchange(onClosePressed, nullptr);
    PopupBaseController::HidePopup();

    if (!wasEquipped) NotificationButtonManager::Instance()->Notify(NotifyButtons::HATS, true);
    if (onClose) onClose();
}
