#pragma once

#include <string>

#include "scenes/theme/theme.h"

// "PopupMenu", with the tiles of the store and the settings, and its button in a place of 60 x 60.
void BuildMenu(Node& buttonPlace, Node& popups);

// Adds a feature's tile to the scene's menu, which grows to hold it. A tap closes the menu; wire the rest yourself:
//
//     const auto tile = MenuTile(screen.popups, "HatsButton", "hat_selector_button_title", "Icons/hat", Hue::Pink);
//     auto& hats = tile.node.Add<HatSelectorButtonController>();
//     hats.notifyController = BadgeFor(tile.node, NotifyButtons::HATS);
//     tile.OnClick(hats, &HatSelectorButtonController::OnButtonTap);
//
// Like all that a popup shows, the tile is inactive until the menu first opens.
theme::ButtonParts MenuTile(Node& popups, std::string name, const theme::Words& words, Sprite icon, theme::Hue hue);
