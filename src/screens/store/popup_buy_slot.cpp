/*
 * Shows a barter's terms and keeps its pay action until tapped.
 */
#include "screens/store/popup_buy_slot.h"

void PopupBuySlot::Init(Barter barter) {
    descriptionText->SetText(barter.mainDescription);
    ShowPrice(barter.cost, barter.currency);
    DisplayProperCurrencyInPayButton(barter.currency);
    onPayButtonTap = std::move(barter.onPayButtonTap);
}

void PopupBuySlot::BuySlot() {
    // Emptied before the call, so an action that calls Init keeps its new callback.
    if (const auto pay = std::exchange(onPayButtonTap, nullptr)) pay();
}
