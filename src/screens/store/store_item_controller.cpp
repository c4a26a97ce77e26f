/*
 * Shows one product as a store row and starts the purchase that its chargesType calls for: PREMIUM
 * leads to a real-money purchase, GEM to the exchange popup. The row only points at its product,
 * and it writes its price again whenever it is enabled.
 */
#include "screens/store/store_item_controller.h"

#include "engine/core/strings.h"
#include "foundation/player/player_manager.h"
#include "screens/rewards/coin_popup_calls.h"
#include "screens/store/money_purchase.h"
#include "screens/store/popup_buy_coins.h"
#include "screens/store/popup_store_controller.h"
#include "services/localization/localize_me.h"
#include "services/purchases/iap_controller.h"
#include "ui/popups/popup_manager.h"

namespace {
constexpr float kBonusPause = 10;

void BuyPack(const IAP& pack, Ref<PopupStoreController> store) {
    store->storeItemBought = &pack;
    // The pack is captured by reference, so the product data must outlive the purchase. The store
    // may be gone by then, which costs only the popup and not the goods.
    BuyWithMoney(pack.id, [&pack, store](bool paid) {
        if (!paid) return;
        PlayerManager& player = *PlayerManager::Instance();
        const int gemsBefore = player.GetPremiumCurrency();
        player.GiveStoreItemToPlayer(pack.id);
        if (store) store->ShowGemReceivedPopup(player.GetPremiumCurrency(), gemsBefore, false);
    });
}

void OfferExchange(const IAP& pack) {
    const auto popup = PopupManager::Find<PopupBuyCoins>(PopupBuyCoins::kName);
    if (!popup) return;
    popup->Init(pack);
    popup->ToggleVisibility();
}
}  // namespace

void StoreItemController::Init(const IAP& product, PopupStoreController& store) {
    item = &product;
    popupStore = store;
    // The last part of the id names the node: "a.b.gemshuge" gives "gemshuge".
    GetNode().SetName(engine::Split(product.id, ".").back());
    currencyImage->sprite = product.givenPrefab;
    currencyValue->SetText(std::to_string(product.givenAmount));
    LocalizeMe::Bind(currencyType->GetNode(), product.givenName);
    RefreshPrice();
}

void StoreItemController::RefreshPrice() {
    // The row can be enabled before Init has given it a product.
    if (!item) return;
    buyButtonText->SetText(item->chargesType == "PREMIUM" ? IAPController::Instance()->GetPrice(item->id)
                                                          : std::to_string(item->chargesAmount));
}

void StoreItemController::BuyItem() {
    // Cleared first, so that a gem exchange leaves no earlier money purchase behind for
    // ShowGemReceivedPopup to announce.
    popupStore->storeItemBought = nullptr;
    WithholdCoinBonusFor(kBonusPause);
    if (item->chargesType == "PREMIUM") BuyPack(*item, popupStore);
    if (item->chargesType == "GEM") OfferExchange(*item);
}
