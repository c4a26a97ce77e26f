/*
 * Sorts products into the store's coin, gem and special lists, and switches the real-money part on
 * or off with the purchase service. Each opening through ShowPopup asks the service again. After a
 * paid purchase, storeItemBought supplies the picture for the popup that announces the gems.
 */
#include "screens/store/popup_store_controller.h"

#include "foundation/boot/initialization_manager.h"
#include "foundation/data/rows/economy.h"
#include "screens/rewards/popup_get_gem_controller.h"
#include "screens/store/store_item_controller.h"
#include "services/ads/ad_manager.h"
#include "services/purchases/iap_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/util/util.h"

namespace {
constexpr char kSpecialGemPack[] = "com.brasswick.tumbletta.gemshuge";
}

Ref<Node> PopupStoreController::ListFor(const IAP& item) const {
    if (item.givenType == "COIN") return CoinContent;
    // Tested by id before the GEM check, which would otherwise put a pack that gives gems into the
    // ordinary list.
    if (item.id == kSpecialGemPack) return GemSpecialContent;
    return item.givenType == "GEM" ? GemContent : nullptr;
}

void PopupStoreController::AddItem(const IAP& item) {
    const Ref<Node> list = ListFor(item);
    if (!list) return;
    if (const auto row = Template(item.itemPrefab).Instantiate<StoreItemController>(*list)) row->Init(item, *this);
}

void PopupStoreController::ClearPremiumContentItems() {
    // The coin list is left alone, because StoreController adds back only the rows charged in
    // PREMIUM.
    Util::ClearChildElements(GemContent);
    Util::ClearChildElements(GemSpecialContent);
}

void PopupStoreController::GoingOnline(bool online) {
    GemStore->SetActive(online);
    FreeGems->SetActive(online);
    ShowNoConnectionToInternet->SetActive(!online);
}

void PopupStoreController::MatchPurchaseService() {
    IAPController::Instance()->IsAbleTouse() ? ShowPremiumStore() : HidePremiumStore();
}

void PopupStoreController::ShowGemReceivedPopup(int newAmount, int oldAmount, bool /*enableSound*/) {
    const auto popup = PopupManager::Find<PopupGetGemController>(PopupGetGemController::kName);
    if (newAmount <= oldAmount || !storeItemBought || !popup) return;
    // Announces the gain and not the balance: going from 100 to 150 shows 50.
    popup->Init(storeItemBought->givenPrefab, newAmount - oldAmount);
    popup->ShowPopup();
}

void PopupStoreController::ButtonOnline() {
    InitializationManager::Instance()->InitThingsWithInternet();
}

void PopupStoreController::OpenOfferWallPopUp() {
    Util::OfferWallExit();
    ToggleVisibility();
    AdManager::ShowOfferWall();
}

void PopupStoreController::ToggleVisibility() {
    // Opening goes through this class's ShowPopup, so the purchase service is checked on this path
    // too.
    visible ? PopupBaseController::ToggleVisibility() : ShowPopup();
}

void PopupStoreController::ShowPopup() {
    PopupBaseController::ShowPopup();
    MatchPurchaseService();
}
