/*
 * Stocks the store popup with the product rows once the game is ready, and rebuilds the rows
 * charged in PREMIUM when it goes online.
 */
#include "screens/store/store_controller.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/data/dao.h"
#include "screens/store/popup_store_controller.h"
#include "ui/popups/popup_manager.h"

void StoreController::OnStart() {
    InitializationManager::WhenReady(*this, [this] {
        InitializationManager::Instance()->OnGoingOnline.Subscribe(*this, &StoreController::InitThingsWithInternet);
        Init();
    });
}

void StoreController::Init() {
    // OnStart and OpenStore both come here, and a second pass would add every row twice. If the
    // popup was not found, psc stays null and the next call tries again.
    if (psc) return;
    psc = PopupManager::Find<PopupStoreController>(PopupStoreController::kName);
    if (!psc) return;
    for (const IAP& item : DAO::Data().Store.IAP) psc->AddItem(item);
    psc->MatchPurchaseService();
}

void StoreController::InitThingsWithInternet() {
    if (!psc) return;
    psc->ClearPremiumContentItems();
    for (const IAP& item : DAO::Data().Store.IAP) {
        if (item.chargesType == "PREMIUM") psc->AddItem(item);
    }
    psc->MatchPurchaseService();
}

void StoreController::OpenStore() {
    Init();
    if (psc) psc->ToggleVisibility();
}
