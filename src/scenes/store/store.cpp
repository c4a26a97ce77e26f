/*
 * Builds the starter pack's popup, its icon for the rail, and the button that opens the store.
 * BuildStoreOffers fills the machine screen once, while the rail icon is registered as a template
 * and built later by name. Both the screen and the icon get a LimitedOfferController with its own
 * pair of countdowns, so neither depends on the other existing. The store popup must be built
 * before BuildStoreOffers runs.
 */
#include "scenes/store/store.h"

#include "scenes/daily/daily_parts.h"
#include "scenes/rewards/prize_parts.h"
#include "scenes/store/store_popups.h"
#include "screens/store/limited_offer_controller.h"
#include "screens/store/popup_buy_limited_offer.h"
#include "screens/store/popup_store_controller.h"
#include "screens/store/store_controller.h"
#include "ui/effects/rotate_animation_behaviour.h"
#include "ui/widgets/timer_behaviour.h"

namespace {

using theme::At, theme::Font, theme::Hue;

// The callers pass x as -116 and 116, so two cards 190 wide leave a gap of 232 - 190 = 42, and the
// plus, 34 wide, fits between them.
void BuildPackContent(Node& panel, Sprite picture, const theme::Words& amount, const theme::Words& currency, float x) {
    Node& card = theme::Card(panel, "Content", At::Top(410, {190, 92}, x));
    theme::Picture(card, "Picture", std::move(picture), {{-50, 4}, {80, 80}});
    theme::Text(card, "Amount", amount, {{38, 16}, {98, 38}}, Font::Outlined, 29);
    theme::Text(card, "Currency", currency, {{38, -17}, {98, 26}}, Font::Caption);
}

void BuildValueSticker(Node& panel) {
    Node& sticker = theme::Picture(panel, "Value", "Ui/starburst", At::Top(190, {124, 124}, 150)).GetNode();
    theme::Text(sticker, "Times", "popup_limited_offer_x_multiplier", {{0, 12}, {80, 44}}, Font::Title, 36);
    theme::Text(sticker, "Word", "popup_limited_offer_x_value_text", {{0, -18}, {92, 24}}, Font::Outlined, 17);
    // Pulse writes only the scale, so the tilt set here stays.
    theme::Pulse(sticker.SetRotation(-12));
}

void BuildStarterPackPopup(Node& popups) {
    auto [popup, panel] = theme::Popup<PopupBuyLimitedOffer>(popups, PopupBuyLimitedOffer::kName,
                                                             {.title = "General_SpecialDeal", .size = {480, 670}});
    theme::Picture(PrizeStage(panel, 240, 170), "Pack", "Store/starter_pack", At::Sized(280, 210));
    theme::Text(panel, "Description", "popup_limited_offer_description", At::Top(92, {420, 56}), Font::Heading, 24);
    BuildValueSticker(panel);
    BuildPackContent(panel, "Store/coins_4", "popup_limited_offer_left_amount", "popup_limited_offer_left_text", -116);
    theme::Picture(panel, "Plus", "Icons/plus", At::Top(408, {34, 34}), theme::kLemon);
    BuildPackContent(panel, "Store/gems_4", "popup_limited_offer_right_amount", "popup_limited_offer_right_text", 116);

    Node& endsIn = theme::Group(panel, "EndsIn", At::Top(504, {400, 60}));
    theme::AlignRight(theme::Text(endsIn, "Caption", "popup_limited_offer_timer_offer_ends_in", {{-110, 0}, {180, 56}},
                                  Font::Caption));
    const theme::Amount time = TimePill(endsIn, {{84, 0}, {170, 42}});
    // This is the whole row, caption and clock together, not just a label.
    popup.timerText = endsIn;
    popup.timerBehaviour = AddCountdown(popup.GetNode(), time.label);
    popup.livingClock = time.node.Add<RotateAnimationBehaviour>();
    // The behaviour sits on the pill but turns only the icon, so the digits stay upright.
    popup.livingClock->objectToRotate = time.icon.GetNode();
    popup.timerEnded =
        theme::Text(panel, "Ended", "popup_limited_offer_timer_offer_ended", At::Top(550, {400, 60}), Font::Heading)
            .GetNode();

    // With no currency icon, PillButton lets the label fill the face. The empty words also keep
    // LocalizeMe off the label, so nothing translates over the price written there.
    const auto buy = theme::PriceButton(panel, "Buy", {}, At::Bottom(76, {240, 74}));
    popup.limitedOfferButton = buy.OnClick(popup, &PopupBuyLimitedOffer::BuyOffer).node;
    popup.price = buy.label;
}

// Only the second countdown is given the label. An empty timeLeft is allowed and is what the
// screen's own watch passes.
LimitedOfferController& AddOfferWatch(Node& node, Ref<Label> timeLeft) {
    auto& offer = node.Add<LimitedOfferController>();
    offer.timerToActivate = AddCountdown(node, {});
    offer.timerToHideButton = AddCountdown(node, timeLeft);
    return offer;
}

void BuildStarterPackIcon(Node& root) {
    // The root gets its size in the argument itself, so it is set before OfferOnRail builds on it.
    const RailOffer icon = OfferOnRail(root.SetSize(kRailOfferSize), "StarterPack", "Icons/gift", Hue::Gold);
    icon.button.OnClick(AddOfferWatch(root, icon.tag), &LimitedOfferController::OnButtonTap);
}

}  // namespace

void BuildStoreOffers(const MainScreen& screen) {
    // The click goes to the StoreController that BuildStore puts on the store popup's own node.
    // Both lookups are dereferenced at once, so the popup has to be under screen.popups by now.
    theme::IconButton(screen.rightRail, "StoreButton", "Icons/store", {}, Hue::Gold)
        .OnClick(*screen.popups.Find(PopupStoreController::kName)->Get<StoreController>(), &StoreController::OpenStore);
    BuildStarterPackPopup(screen.popups);
    // The icon exists only while the badge is raised, so this one waits for the offer to begin.
    AddOfferWatch(screen.scene.AddChild("StarterPackWatch"), {});
}

void RegisterStoreTemplates() {
    RegisterStoreRows();
    engine::RegisterTemplate("UI/Indicators/STARTER_PACK_OFFER", BuildStarterPackIcon);
}
