#include "screens/store/popup_buy_slot.h"

#include "ui/widgets/not_enough_coins_text_tinting.h"

void PopupBuySlot::Init(Barter barter) {
    description->SetText(barter.mainDescription);
    payButtonText->SetText(std::to_string(barter.cost));
    if (tinter) {
        tinter->currencyToCheck = barter.currency;
        tinter->SetRequiredCoins(barter.cost);
    }
    DisplayProperCurrencyInPayButton(barter.currency);
    onPayButtonTap = std::move(barter.onPayButtonTap);
}

void PopupBuySlot::BuySlot() {
    if (const auto pay = std::exchange(onPayButtonTap, nullptr)) pay();
}

void PopupBuySlot::DisplayProperCurrencyInPayButton(Currencies currency) {
    gemIcon->SetActive(currency == Currencies::GEM);
    coinIcon->SetActive(currency == Currencies::COIN);
}
