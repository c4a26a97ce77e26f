/*
 * Fills the exchange popup from one store row and carries out the exchange on the buy tap. Init
 * must run first, since BuyCoins works on the row stored there.
 */
#include "screens/store/popup_buy_coins.h"

#include "foundation/player/player_manager.h"
#include "screens/rewards/coin_popup_calls.h"
#include "services/localization/localize_me.h"
#include "ui/util/util.h"

void PopupBuyCoins::Init(const IAP& exchange) {
    item = &exchange;
    const std::string price = std::to_string(exchange.chargesAmount);
    fromAmountText->SetText(price);
    fromImage->sprite = exchange.chargesPrefab;
    LocalizeMe::Bind(fromText->GetNode(), exchange.chargesType);
    toAmountText->SetText(std::to_string(exchange.givenAmount));
    toImage->sprite = exchange.givenPrefab;
    LocalizeMe::Bind(toText->GetNode(), exchange.givenName);
    LocalizeMe::Bind(descriptionBuyText->GetNode(), exchange.descriptionBuy);

    const Currencies currency = Util::CurrencyWithId(exchange.chargesType);
    ShowPrice(exchange.chargesAmount, currency);
    // PopupWithPrice acts on COIN and GEM alone, so PREMIUM leaves both icons as they are.
    DisplayProperCurrencyInPayButton(currency == Currencies::GEM ? currency : Currencies::PREMIUM);
}

void PopupBuyCoins::BuyCoins() {
    if (!visible) return;
    PlayerManager& player = *PlayerManager::Instance();
    // Too little currency ends the exchange here: the popup closes and the store opens in its
    // place.
    if (!player.HasEnoughCurrency(item->chargesType, item->chargesAmount)) {
        HidePopup();
        return Util::OpenStoreIfNotVisible();
    }
    // A refused exchange leaves the popup open and announces no coins.
    if (!player.BuyCoins(*item)) return;
    ShowGrantedCoins(item->givenAmount);
    ToggleVisibility();
}
