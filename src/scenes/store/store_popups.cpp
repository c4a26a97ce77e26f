/*
 * Builds the store popup, the popup that confirms an exchange for coins, and the cards that the
 * store's rows are made of. The builders lay out blank pictures and labels and store references to
 * them in the controllers, which own the behaviour. Cards are registered as templates, so they are
 * built one by one after the popups, each with a StoreItemController of its own. The offer wall's
 * payout is only wired here, onto a popup built elsewhere.
 */
#include "scenes/store/store_popups.h"

#include "scenes/rewards/prize_parts.h"
#include "scenes/store/pay_button.h"
#include "screens/store/offer_wall_stuff.h"
#include "screens/store/popup_buy_coins.h"
#include "screens/store/popup_store_controller.h"
#include "screens/store/store_controller.h"
#include "screens/store/store_item_controller.h"
#include "ui/badges/notification_show_offerwall.h"
#include "ui/widgets/not_enough_coins_text_tinting.h"

namespace {

using theme::At, theme::Font, theme::Hue;

constexpr float kRowWidth = 448;
// Three packs fill a row exactly: 3 * 144 plus two gaps of 8 is 448, which is kRowWidth. Change
// the pack's width, the gap or the row's width together.
constexpr Vec2 kPack{144, 200};
constexpr Vec2 kSpecialPack{kRowWidth, 120};

// One layout serves gems and coins; only the background and the price icon differ. The picture,
// amount and currency are left empty because the row's controller holds them. An empty priceIcon
// gives the button a label across its whole face.
void BuildPack(Node& card, Sprite background, Sprite priceIcon) {
    auto& row = card.SetSize(kPack).Add<StoreItemController>();
    card.Add<Image>(std::move(background));
    theme::Picture(card, "Glow", "Ui/glow", At::Top(58, {130, 110}));
    row.currencyImage = theme::Picture(card, "Picture", {}, At::Top(50, {92, 92}));
    row.currencyValue = theme::Text(card, "Amount", {}, At::Top(104, {128, 34}), Font::Outlined, 28);
    row.currencyType = theme::Text(card, "Currency", {}, At::Top(128, {128, 22}), Font::Body, 15);
    // The click is bound to this card's own controller, so a tap concerns this card's item alone.
    row.buyButtonText = theme::PriceButton(card, "Buy", std::move(priceIcon), At::Bottom(35, {126, 50}))
                            .OnClick(row, &StoreItemController::BuyItem)
                            .label;
}

void BuildSpecialPack(Node& card) {
    auto& row = card.SetSize(kSpecialPack).Add<StoreItemController>();
    card.Add<Image>("Ui/card_legendary");
    // Rays, picture and sparkles share nearly the same centre and are added from back to front;
    // another order would put the rays over the picture.
    theme::Rays(card, {{-146, 4}, {126, 126}}, theme::kWhite);
    row.currencyImage = theme::Picture(card, "Picture", {}, {{-146, 5}, {114, 114}});
    theme::Sparkles(card, {{-146, 4}, {130, 100}});
    theme::Text(card, "Deal", "General_SpecialDeal", {{-2, 36}, {160, 26}}, Font::Body, 18);
    row.currencyValue = theme::Text(card, "Amount", {}, {{-2, 2}, {150, 48}}, Font::Title, 40);
    row.currencyType = theme::Text(card, "Currency", {}, {{-2, -31}, {150, 24}}, Font::Body, 17);
    row.buyButtonText =
        theme::PriceButton(card, "Buy", {}, {{146, 2}, {128, 60}}).OnClick(row, &StoreItemController::BuyItem).label;
}

// The button has two listeners besides its tap sound: the dot's is subscribed first, then the
// store's, which opens the offer wall. The node is returned so that the store can show or hide the
// button.
Node& BuildFreeGems(Node& panel, PopupStoreController& store) {
    const auto button =
        theme::PillButton(panel, "OfferWall", "General_Free", At::Top(488, {kRowWidth, 62}), Hue::Mint, "Icons/gem");
    auto& dot = button.node.Add<NotificationShowOfferwall>();
    // The badge comes back inactive, so no dot shows until something activates it.
    dot.notification = theme::Badge(button.node);
    return button.OnClick(dot, &NotificationShowOfferwall::OnTap)
        .OnClick(store, &PopupStoreController::OpenOfferWallPopUp)
        .node;
}

Node& BuildClosedNotice(Node& panel, PopupStoreController& store) {
    Node& notice = theme::Well(panel, "NoConnection", At::Top(322, {kRowWidth, 396}));
    // The icon and the word are children of the sign, so they tilt with it.
    Node& sign = theme::Picture(notice, "Sign", "Ui/sign", At::Top(84, {300, 120})).GetNode().SetRotation(4);
    theme::Picture(sign, "Icon", "Icons/offline", {{-96, -4}, {56, 56}});
    theme::Text(sign, "Closed", "popup_store_no_internet_cartel_title", {{32, -4}, {184, 56}}, Font::Heading, 34);
    theme::Text(notice, "Title", "popup_store_no_internet_title", At::Top(184, {400, 40}), Font::Heading);
    theme::Text(notice, "Description", "popup_store_no_internet_description", At::Top(250, {400, 84}));
    theme::PillButton(notice, "Retry", "popup_store_no_internet_retry_button", At::Bottom(56), Hue::Blue,
                      "Icons/refill")
        .OnClick(store, &PopupStoreController::ButtonOnline);
    // Starts hidden. The store keeps the node as ShowNoConnectionToInternet.
    return notice.SetActive(false);
}

void BuildStore(Node& popups) {
    auto [store, panel] = theme::Popup<PopupStoreController>(popups, PopupStoreController::kName,
                                                             {.title = "popup_store_title", .size = {500, 810}});
    // Added to the popup's own node because BuildStoreOffers looks for it there.
    store.GetNode().Add<StoreController>();
    panel.SetY(-44);  // Leaves the balances in sight.
    // Becomes the first child, behind what theme::Popup has already put in the panel.
    theme::Picture(panel, "Awning", "Store/awning", At::Top(74, {480, 64})).GetNode().SetAsFirstSibling();

    // The special row and the packs share this group, so one switch on GemStore covers both. The
    // free gems button and the closed notice are its siblings and keep their own state.
    Node& gems = theme::Group(panel, "Gems");
    store.GemStore = gems;
    store.GemSpecialContent = theme::Row(gems, "Special", At::Top(178, kSpecialPack));
    store.GemContent = theme::Row(gems, "Packs", At::Top(346, {kRowWidth, kPack.y}), 8);
    store.FreeGems = BuildFreeGems(panel, store);
    store.ShowNoConnectionToInternet = BuildClosedNotice(panel, store);

    theme::Text(panel, "CoinsTitle", "popup_store_coins_title", At::Top(548, {kRowWidth, 36}), Font::Heading, 26);
    store.CoinContent = theme::Row(panel, "Coins", At::Top(670, {kRowWidth, kPack.y}), 8);
}

// Borrowed references into the nodes of one card, used only to hand them on to the popup.
struct TradeSide {
    Image& picture;
    Label& amount;
    Label& name;
};

// Both cards are 166 wide and stand at -116 and 116, which leaves 232 - 166 = 66 for the arrow of
// 48. Only pictureSide differs: 80 for what is given, 120 for what is received.
TradeSide BuildTradeSide(Node& panel, std::string name, float x, float pictureSide) {
    Node& card = theme::Card(panel, std::move(name), At::Top(230, {166, 200}, x));
    return {theme::Picture(card, "Picture", {}, At::Top(66, Vec2(pictureSide))),
            theme::Text(card, "Amount", {}, At::Top(136, {150, 40}), Font::Title),
            theme::Text(card, "Currency", {}, At::Top(168, {150, 26}), Font::Caption)};
}

void BuildExchange(Node& popups) {
    auto [popup, panel] = theme::Popup<PopupBuyCoins>(popups, PopupBuyCoins::kName,
                                                      {.title = "popup_store_coins_title", .size = {470, 470}});
    popup.descriptionBuyText = theme::Text(panel, "Description", {}, At::Top(92, {410, 56}));
    const TradeSide from = BuildTradeSide(panel, "From", -116, 80);
    popup.fromImage = from.picture;
    popup.fromAmountText = from.amount;
    popup.fromText = from.name;
    theme::Pulse(theme::Picture(panel, "Arrow", "Icons/arrow_right", At::Top(226, {48, 48}), theme::kLemon).GetNode());
    const TradeSide to = BuildTradeSide(panel, "To", 116, 120);
    popup.toImage = to.picture;
    popup.toAmountText = to.amount;
    popup.toText = to.name;

    // BuildPayButton stores the price label and icons in the popup but attaches no purchase, so
    // the click is added here.
    BuildPayButton(popup, panel, "popup_confirm_buy_hat_button_text").OnClick(popup, &PopupBuyCoins::BuyCoins);
}

// The popup must already have a descendant named "Ok" that carries a Button. The payout component
// is added to the popup's node and owns the subscription.
void WireOfferWallPayout(Node& popup) {
    popup.FindDescendant("Ok")->Get<Button>()->onClick.Subscribe(popup.Add<OfferWallStuff>(), &OfferWallStuff::Pay);
}

}  // namespace

void BuildStorePopups(Node& popups) {
    BuildStore(popups);
    BuildExchange(popups);
    WireOfferWallPayout(*popups.Find("PopupOfferWallSuccess"));
}

void RegisterStoreRows() {
    // Gem packs pass no price icon, while coin packs are priced in gems and show the gem beside
    // the number.
    engine::RegisterTemplate("Store/StoreItemGems", [](Node& card) { BuildPack(card, "Ui/card_rare", {}); });
    engine::RegisterTemplate("Store/StoreItemCoins", [](Node& card) { BuildPack(card, "Ui/card", "Icons/gem"); });
    engine::RegisterTemplate("Store/StoreItemSpecial", BuildSpecialPack);
}
