#include "screens/store/popup_buy_slot.h"

#include "ui/widgets/not_enough_coins_text_tinting.h"

void PopupBuySlot::Init(Barter barter) {
    descriptionText->SetText(barter.mainDescription);
    priceButtonText->SetText(std::to_string(barter.cost));
    if (costTextTinter) {
        costTextTinter->currencyToCheck = barter.currency;
        costTextTinter->SetRequiredCoins(barter.cost);
    }
    DisplayProperCurrencyInPayButton(barter.currency);
    onPayButtonTap = std::move(barter.onPayButtonTap);
}

void PopupBuySlot::BuySlot() {
    if (const auto pay = std::exchange(onPayButtonTap, nullptr)) pay();
}

void PopupBuySlot::DisplayProperCurrencyInPayButton(Currencies currency) {
    gemImage->SetActive(currency == Currencies::GEM);
    coinImage->SetActive(currency == Currencies::COIN);
}
