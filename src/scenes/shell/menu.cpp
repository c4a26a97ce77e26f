/*
 * Builds the menu popup, the button that opens it and the tiles inside. BuildMenu has to run
 * before a feature calls MenuTile, which finds the popup and its grid by name and takes them to be
 * there. The panel's size follows from the count of tiles and is set anew with each one.
 */
#include "scenes/shell/menu.h"

#include "scenes/shell/badge.h"
#include "ui/hud/popup_buttons.h"
#include "ui/shell/popup_menu_controller.h"

namespace {

using theme::At;
using theme::Hue;

constexpr int kColumns = 3;
constexpr Vec2 kTile{136, 136};
constexpr float kGap = 10;
constexpr Margins kAroundTiles{24, 68, 24, 42};
constexpr int kOwnTiles = 2;  // The store and the settings stay last.

Vec2 PanelSize(int tiles) {
    // Rounds up: four tiles give (4 + 2) / 3 = 2 rows, and so a height of 68 + 2 * 146 + 42 = 402.
    const int rows = (tiles + kColumns - 1) / kColumns;
    return {480, kAroundTiles.top + rows * (kTile.y + kGap) + kAroundTiles.bottom};
}

}  // namespace

theme::ButtonParts MenuTile(Node& popups, std::string name, const theme::Words& words, Sprite icon, Hue hue) {
    Node& menu = *popups.Find("PopupMenu");
    Node& tiles = *menu.FindDescendant("Tiles");
    theme::ButtonParts tile = theme::BareButton(tiles, std::move(name), {.size = kTile}, theme::ButtonSprite(hue));
    tile.icon = theme::Picture(tile.face, "Icon", std::move(icon), At::Top(48, {68, 68}));
    tile.label = theme::Text(tile.face, "Label", words, At::Bottom(33, {kTile.x - 14, 42}), theme::Font::Outlined, 21);
    tile.label->style.oneLineDownTo = theme::kOneLineDownTo;
    // The new tile comes last, so it moves to just before the two own ones: to index 0 when it is
    // the third tile, to 1 when it is the fourth. Features thus keep the order in which they were
    // added.
    if (tiles.ChildCount() > kOwnTiles) tile.node.SetSiblingIndex(tiles.ChildCount() - 1 - kOwnTiles);
    tiles.Parent()->SetSize(PanelSize(tiles.ChildCount()));
    return tile.OnClick(*menu.Get<PopupMenuController>(), &PopupMenuController::HidePopup);
}

void BuildMenu(Node& buttonPlace, Node& popups) {
    Node& panel = theme::Popup<PopupMenuController>(popups, "PopupMenu",
                                                    {.title = "popup_menu_title", .size = PanelSize(kOwnTiles)})
                      .panel;
    theme::Grid(panel, "Tiles", At::Fill(kAroundTiles), kColumns, kTile, Vec2(kGap));

    // The first two tiles do not exceed kOwnTiles, so neither is moved.
    const auto store = MenuTile(popups, "MenuStore", "store_button_title", "Icons/store", Hue::Gold);
    store.OnClick(store.node.Add<StoreButtonController>(), &StoreButtonController::OnStoreButtonTap);
    const auto settings = MenuTile(popups, "SettingsButton", "settings_button_title", "Icons/gear", Hue::Blue);
    settings.OnClick(settings.node.Add<SettingsController>(), &SettingsController::OpenSettings);

    const auto button = theme::IconButton(buttonPlace, "MenuButton", "Icons/menu", At::Sized(58, 58));
    auto& opener = button.node.Add<MenuButtonController>();
    opener.notifyController = BadgeFor(button.node, NotifyButtons::ANY_NOTIFICATION);
    button.OnClick(opener, &MenuButtonController::OnButtonTap);
}
