/*
 * Adds a gem-priced button to the panel and hands the popup its label, tinter and both icons; the
 * caller attaches the click.
 */
#include "scenes/store/pay_button.h"

#include "scenes/rewards/prize_parts.h"
#include "ui/widgets/not_enough_coins_text_tinting.h"

theme::ButtonParts BuildPayButton(PopupWithPrice& popup, Node& panel, const char* captionKey) {
    const OfferButtonParts pay = OfferButton(ButtonRow(panel), "Buy", captionKey, "Icons/gem");
    popup.priceButtonText = pay.amount.label;
    popup.costTextTinter = pay.TintedBy(Currencies::GEM);
    popup.gemImage = pay.amount.icon.GetNode();
    // Takes its size from the gem, so gemImage has to be set first.
    Image& coin = theme::Picture(pay.amount.node, "Coin", "Icons/coin", {.size = popup.gemImage->Size()});
    popup.coinImage = coin.GetNode().SetAsFirstSibling();
    return pay.button;
}
