/*
 * Writes the price on a pay button and picks its coin or gem icon, in two separate calls.
 */
#include "screens/store/popup_with_price.h"

#include "ui/widgets/not_enough_coins_text_tinting.h"

void PopupWithPrice::ShowPrice(int amount, Currencies currency) {
    priceButtonText->SetText(std::to_string(amount));
    if (!costTextTinter) return;
    // The currency goes in first, so that SetRequiredCoins never runs with the one from an earlier
    // call.
    costTextTinter->currencyToCheck = currency;
    costTextTinter->SetRequiredCoins(amount);
}

void PopupWithPrice::DisplayProperCurrencyInPayButton(Currencies currency) {
    if (currency != Currencies::COIN && currency != Currencies::GEM) return;
    coinImage->SetActive(currency == Currencies::COIN);
    gemImage->SetActive(currency == Currencies::GEM);
}
