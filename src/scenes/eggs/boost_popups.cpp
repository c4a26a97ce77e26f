/*
 * Builds two popups under one parent, one selling a boost for gems and one announcing an unlocked
 * boost. Both show the same stack of boost pictures, and both hand their controllers labels that
 * start out empty, so name, description and amount stay blank until something writes to them.
 */
#include "scenes/eggs/boost_popups.h"

#include "progression/boosts/popup_boost_system_controller.h"
#include "progression/boosts/popup_unlocked_boosts_controller.h"
#include "scenes/eggs/boost_looks.h"
#include "scenes/rewards/prize_parts.h"
#include "ui/widgets/not_enough_coins_text_tinting.h"

namespace {

using theme::At, theme::Font;

constexpr float kTextWidth = 370;

// The pictures all fill the same holder, so they lie on top of one another and one boost shows
// clearly only while the others are hidden. BoostId of its kind names each picture.
Node& BoostIcons(Node& panel) {
    Node& holder = PrizeStage(panel, 172, 136);
    for (const BoostLook& look : kBoostLooks) theme::Picture(holder, BoostId(look.kind), look.icon, At::Fill());
    return holder;
}

void BuildOfferPopup(Node& popups) {
    using Controller = PopupBoostSystemController;
    auto [popup, panel] = theme::Popup<Controller>(popups, Controller::kName, {.size = {430, 470}});
    popup.title = theme::TitleOf(panel);
    popup.boosts = BoostIcons(panel);
    popup.description = theme::Text(panel, "Description", {}, At::Top(312, {kTextWidth, 70}));

    const auto buy = OfferButton(ButtonRow(panel), "Buy", "popup_buy_boost_button_uptext", "Icons/gem");
    buy.button.OnClick(popup, &Controller::BuyBoost);
    popup.cost = buy.amount.label;
    // The currency here has to agree with the gem icon given to the button above.
    popup.tinting = buy.TintedBy(Currencies::GEM);
}

void BuildUnlockedPopup(Node& popups) {
    using Controller = PopupUnlockedBoostsController;
    auto [popup, panel] = theme::Popup<Controller>(popups, Controller::kName,
                                                   {.title = "popup_unlocked_boost_unlocked_text", .size = {450, 560}});
    popup.boostIcons = BoostIcons(panel);
    // The panel's own title holds fixed wording here, so the boost's name gets a separate label;
    // the offer popup writes into the panel title instead.
    popup.title = theme::Text(panel, "Name", {}, At::Top(296, {kTextWidth, 44}), Font::Heading);
    popup.description = theme::Text(panel, "Description", {}, At::Top(348, {kTextWidth, 56}), Font::Caption, 20);
    popup.amountOfFreeBoosts = theme::PriceTag(panel, "Free", "Icons/gift", At::Top(408, {200, 44}), Font::Title).label;
    CollectButton(ButtonRow(panel), popup);
    theme::Confetti(panel, At::Top(190));
}

}  // namespace

void BuildBoostPopups(Node& popups) {
    BuildOfferPopup(popups);
    BuildUnlockedPopup(popups);
}
