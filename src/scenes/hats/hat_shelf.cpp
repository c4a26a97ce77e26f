/*
 * Builds the hat shelf popup, the question before a purchase, the buttons that open the shelf and
 * the reminder for the gacha. The builders only lay out nodes and fill in the controllers'
 * references; choosing, buying and wearing hats happens in the controllers. The shelf popup holds
 * two pages in one panel, the shelf itself and the gacha, with the page buttons and the swipe
 * detector shared between them. Grid cells and page buttons are templates, which the controllers
 * can copy as often as they need. Texts and pictures that depend on a hat are left empty here.
 */
#include "scenes/hats/hat_shelf.h"

#include "scenes/collection/page_button.h"
#include "scenes/hats/hat_gacha.h"
#include "scenes/rewards/prize_parts.h"
#include "scenes/shell/badge.h"
#include "scenes/shell/menu.h"
#include "screens/collection/page_button_controller.h"
#include "screens/hats/buy_hat_notification.h"
#include "screens/hats/hat_collection_controller.h"
#include "screens/hats/hat_collection_item_controller.h"
#include "screens/hats/hat_gacha_controller.h"
#include "screens/hats/hat_selector_button_controller.h"
#include "screens/hats/popup_confirm_buy_hat_controller.h"
#include "screens/hats/popup_hat_selector_controller.h"
#include "ui/widgets/not_enough_coins_text_tinting.h"

namespace {

using theme::At, theme::Font, theme::Hue;
using Shelf = PopupHatSelectorController;

constexpr float kWidth = 462;
// The cells of a row and the gaps between them have to fit into kWidth: four take 4 * 106 + 3 * 4
// = 436 of the 462, and a fifth would not fit.
constexpr Vec2 kCell{106, 112};
constexpr Vec2 kCellGap{4, 18};
constexpr Color kRose = Color::Hex(0xffc6e0);

// The template for one place in the grid. It knows no hat: the picture is left without a sprite,
// and the marks for selected, locked, bought with money and newly unlocked are handed to the
// cell's controller, which decides what shows.
void BuildCell(Node& node) {
    auto& cell = node.SetSize(kCell).Add<HatCollectionItemController>();
    const auto button = theme::BareButton(node, "Select", At::Fill());
    button.OnClick(cell, &HatCollectionItemController::OnCollectionItemClick);
    // Built before the hat, so that it lies behind it.
    Node& selection =
        theme::Picture(button.face, "Selection", "Ui/rounded", At::Fill(Margins::All(4)), theme::kCream).GetNode();
    // Reaches 6 beyond the selection, which is itself 4 inside the cell, so the ring ends 2
    // outside the cell and stays within the gap between columns.
    theme::Picture(selection, "Ring", "Ui/selection", At::Fill(Margins::All(-6)));
    cell.selectedGO = selection;
    // Larger than the cell of 106 by 112, so a hat stands out a little over its edges.
    cell.hatContainer = theme::Picture(button.face, "Hat", {}, {{0, 4}, {112, 126}});
    cell.lockedTint = Color::Hex(0xc3b6d6);
    cell.lockIcon =
        theme::Picture(button.face, "Lock", "Icons/lock", {{-20, 20}, {30, 30}, anchor::kBottomRight}).GetNode();
    cell.boughtWithMoney =
        theme::Picture(button.face, "Special", "Icons/star", {{19, 20}, {30, 30}, anchor::kBottomLeft}).GetNode();
    cell.recentlyUnlocked = theme::Badge(node);
}

void BuildPageButton(Node& node) {
    auto& page = node.Add<PageButtonController>();
    // Has to come first: the next line follows storeButton, which a newly added controller does
    // not have yet.
    DressPageButton(page);
    page.storeButton->Get<Image>()->sprite = "Icons/ticket";
}

void BuildShelves(Node& page, Shelf& shelf) {
    // The step from row to row, 112 + 18 = 130. The boards use the same step as the grid, so a
    // change to kCell or kCellGap moves both together.
    const float rowHeight = kCell.y + kCellGap.y;
    // The cupboard grows with the number of rows: three rows would make it 3 * 130 + 22 = 412
    // high. `rows` and `itemsPerRow` are read once, here, so a later change to them does not alter
    // the layout.
    Node& cupboard = theme::Well(page, "Cupboard", At::Top(538, {kWidth, shelf.rows * rowHeight + 22}));
    for (int row = 1; row <= shelf.rows; ++row)
        theme::Picture(cupboard, "Board", "Store/shelf", At::Top(row * rowHeight + 4, {kWidth - 16, 32}));

    auto& grid = cupboard.Add<HatCollectionController>();
    grid.GridContent = theme::Grid(cupboard, "Hats", At::Fill({0, 12, 0, 0}), shelf.itemsPerRow, kCell, kCellGap);
    grid.collectionItemPrefab = Template("Hat", BuildCell);
    // Shelf and grid refer to each other: the grid reports to the shelf, and the shelf fills the
    // grid.
    grid.hatSelectorController = shelf;
    shelf.collectionController = grid;
}

// One of these shows at a time.
void BuildActions(Node& card, Shelf& shelf, const At& at) {
    // Holds the price button and the free button in the same place. The shelf gets the group as
    // well as each button, so it can hide the whole offer or swap the one for the other.
    Node& offer = theme::Group(card, "Offer", at);
    const auto price = theme::PriceButton(offer, "Buy", "Icons/coin", {.size = at.size});
    shelf.buyNowButton = offer;
    // The coin, free, money and download buttons all call BuySelectedHat, and nothing here tells
    // it which of them was tapped. The way to pay has to follow from the selected hat.
    shelf.buyButtonPayed = price.OnClick(shelf, &Shelf::BuySelectedHat).node;
    shelf.buyNowButtonPrice = price.label;
    shelf.buyNowButtonCurrency = price.icon;
    // Sits on the label's own node, beside the text that it tints.
    shelf.notEnoughCurrencyController = price.label->GetNode().Add<NotEnoughCoinsTextTinting>();
    shelf.buyButtonFree = theme::PillButton(offer, "TakeFree", "popup_hat_selector_buy_button_free_uptext",
                                            {.size = at.size}, Hue::Green, "Icons/gift")
                              .OnClick(shelf, &Shelf::BuySelectedHat)
                              .node;

    const auto money = theme::PriceButton(card, "BuyWithMoney", {}, at, Hue::Gold);
    shelf.buyNowButtonWithRealMoneyButton = money.OnClick(shelf, &Shelf::BuySelectedHat).node;
    shelf.buyNowWithRealMoneyButtonPrice = money.label;

    // Built without a text, as the label is handed to the shelf to fill. It is set smaller than a
    // plain button's to leave room for longer words.
    const auto link = theme::PillButton(card, "Download", {}, at, Hue::Violet, "Icons/download");
    link.label->style.size = 18;
    shelf.buyNowButtonDownloadButton = link.OnClick(shelf, &Shelf::BuySelectedHat).node;
    shelf.buyNowWithDownloadButtonPrice = link.label;

    shelf.equipNowButton = theme::PillButton(card, "Wear", "hat_equip_singleString", at, Hue::Blue)
                               .OnClick(shelf, &Shelf::OnEquipNowTap)
                               .node;

    Node& worn = theme::Well(card, "Wearing", at);
    // The tick is 40 wide around 36, so it ends at 56, and the text starts at 60. The hint below
    // keeps the same distance of 4: its lock ends at 42 and its text starts at 46.
    theme::Picture(worn, "Tick", "Icons/check", {{36, 0}, {40, 40}, anchor::kLeft});
    theme::Text(worn, "Text", "popup_hat_selector_equipped_subtext", At::Fill({60, 4, 24, 4}), Font::Heading, 23);
    shelf.equippedContainer = worn;

    Node& hint = theme::Well(card, "Hint", at);
    theme::Picture(hint, "Lock", "Icons/lock", {{26, 0}, {32, 32}, anchor::kLeft});
    shelf.unlockHintText = theme::Text(hint, "Text", {}, At::Fill({46, 4, 8, 2}), Font::Body, 17);
    shelf.unlockHintContainer = hint;
}

void BuildSelectedHat(Node& page, Shelf& shelf) {
    // The card has two columns, measured from its middle. The hat spans -226.5 to -61.5 and the
    // texts -54 to 218, within the card's half width of 231, so widening one column means moving
    // the other.
    constexpr float kTextX = 82, kTextWidth = 272;
    Node& card = theme::Group(page, "Selected", At::Top(196, {kWidth, 260}));
    shelf.selectedHatContent = card;
    theme::Rays(card, {{-144, 6}, {220, 220}}, kRose);
    shelf.hatContainer = theme::Picture(card, "Hat", {}, {{-144, 22}, {165, 220}});
    theme::Bob(shelf.hatContainer->GetNode(), 4);
    shelf.hatName = theme::Text(card, "Name", {}, {{kTextX, 98}, {kTextWidth, 44}}, Font::Heading, 27);
    shelf.hatDescription = theme::Text(card, "Description", {}, {{kTextX, 22}, {kTextWidth, 104}}, Font::Caption, 19);
    BuildActions(card, shelf, {{kTextX, -78}, {kTextWidth, 70}});

    // Belongs to the page and not to the card, so hiding selectedHatContent leaves the count in
    // sight.
    const theme::Amount owned = theme::Counter(page, "Owned", "Icons/hat", At::Top(306, {124, 34}, -142));
    owned.label.style.size = 19;
    shelf.amountOfItems = owned.label;
}

// Fills the shelf's references to its two pages. The shelf page starts visible and the gacha page
// inactive, so the popup first opens on the shelf.
void BuildShelfPopup(Node& popups) {
    auto [shelf, panel] = theme::Popup<Shelf>(
        popups, Shelf::kName,
        {.title = "popup_hat_selector_content_title", .size = {510, 840}, .close = theme::PopupLook::Close::Toggles});
    panel.SetY(-50);  // Leaves the balances in sight.
    // Goes behind what the popup's panel already holds, so the large page does not cover the
    // panel's own parts.
    Node& page = theme::Group(panel, "Shelf").SetAsFirstSibling();
    shelf.HatSelector = page;
    BuildSelectedHat(page, shelf);
    BuildShelves(page, shelf);
    shelf.hgcontroller = BuildHatGacha(panel);
    shelf.HatGacha = shelf.hgcontroller->GetNode();
    // A child of the panel, not of either page, so it does not vanish when the pages are swapped.
    // The swipe detector is on the panel for the same reason.
    shelf.pageButtonsContainer = theme::Row(panel, "Pages", At::Bottom(58, {kWidth, 56}));
    shelf.pageNumberPrefab = Template("Page", BuildPageButton);
    shelf.swipeDetectorController = panel.Add<SwipeDetectorController>();
    shelf.swipeDetectorController->minSwipeDistCustom = 90;
}

void BuildQuestion(Node& popups) {
    using Controller = PopupConfirmBuyHatController;
    auto [popup, panel] = theme::Popup<Controller>(popups, Controller::kName, {.size = {440, 530}});
    // No title is given above: the popup's title line serves as the place for the hat's name.
    popup.hatName = theme::TitleOf(panel);
    popup.hatImageContainer = theme::Picture(PrizeStage(panel, 200, 170, kRose), "Hat", {}, {{0, 10}, {195, 260}});
    theme::Text(panel, "Question", "popup_confirm_buy_hat_text", At::Top(368, {380, 76}));
    const OfferButtonParts buy =
        OfferButton(ButtonRow(panel), "Buy", "popup_confirm_buy_hat_button_text", "Icons/coin");
    buy.button.OnClick(popup, &Controller::ConfirmBuyHat);
    // The label and the icon are both handed over, so the controller can show another currency
    // than the coin set here.
    popup.hatButtonPrice = buy.amount.label;
    popup.hatButtonCurrency = buy.amount.icon;
}

// Makes any button an entrance to the shelf. Each gets an opener and a badge of its own, and all
// the badges go by the same HATS key, so the rail and the menu announce the same news.
void WireButton(const theme::ButtonParts& button) {
    auto& opener = button.node.Add<HatSelectorButtonController>();
    opener.nc = BadgeFor(button.node, NotifyButtons::HATS);
    button.OnClick(opener, &HatSelectorButtonController::OnButtonTap);
}

void BuildGachaReminder(const MainScreen& screen) {
    // The reminder lives on a node of its own in the scene, apart from the button it controls, so
    // it keeps running while that button is hidden.
    auto& reminder = screen.scene.AddChild("GachaReminder").Add<BuyHatNotification>();
    reminder.conditions.gems = 100;
    reminder.notificationClicked = "GachaReminderClickedDay";
    const auto button = theme::RoundButton(screen.rightRail, "GachaReminder", "Rewards/gacha", {}, Hue::Gold);
    button.icon->GetNode().SetSize({40, 56});
    theme::Pulse(button.node);
    reminder.notificationBTN = button.OnClick(reminder, &BuyHatNotification::OnNotificationTap).node;
}

}  // namespace

void BuildHatShelf(const MainScreen& screen) {
    BuildShelfPopup(screen.popups);
    BuildQuestion(screen.popups);
    WireButton(theme::IconButton(screen.rightRail, "HatsButton", "Icons/hat", {}, Hue::Blue));
    WireButton(MenuTile(screen.popups, "MenuHats", "hat_selector_button_title", "Icons/hat", Hue::Pink));
    BuildGachaReminder(screen);
}
