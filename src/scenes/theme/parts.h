#pragma once

#include "engine/widgets/scroll_view.h"
#include "scenes/theme/style.h"

// Parts that are only seen.
namespace theme {

// A node that covers the screen.
Node& Screen(Node& parent, std::string name, int sortingOrder);
Node& Group(Node& parent, std::string name, const At& at = At::Fill());
Image& Picture(Node& parent, std::string name, Sprite sprite, const At& at = {}, Color tint = {});
// A size of 0 is the font's own. The text wraps and shrinks to fit its place.
Label& Text(Node& parent, std::string name, const Words& words, const At& at, Font font = Font::Body, float size = 0);
Label& AlignLeft(Label& label);
Label& AlignRight(Label& label);

// Surfaces; each answers its node, to be filled.
Node& Panel(Node& parent, std::string name, const At& at);
Node& Card(Node& parent, std::string name, const At& at);
Node& Well(Node& parent, std::string name, const At& at);
// Dims and blocks all that is behind it.
Node& Shade(Node& parent, std::string name = "Overlay", float darkness = 0.7f);

// Texts on a surface of their own, which is the label's parent.
Label& Ribbon(Node& parent, const Words& title, const At& at);
Label& Pill(Node& parent, std::string name, const Words& words, const At& at);
// The red mark on a button's top right corner, hidden at first.
Node& Badge(Node& button, const std::string& text = "!");

// An icon beside a number, centred together.
struct Amount {
    Node& node;
    Image& icon;
    Label& label;
};
Amount PriceTag(Node& parent, std::string name, Sprite icon, const At& at, Font font = Font::Outlined);
// A balance in a dark pill, with the icon on its left end.
Amount Counter(Node& parent, std::string name, Sprite icon, const At& at);

// Answers the fill; set its fillAmount. The track is its parent.
Image& ProgressBar(Node& parent, std::string name, const At& at, Sprite fill = "Ui/bar_fill");

// Containers that place their children, which need only a size.
Node& Row(Node& parent, std::string name, const At& at, float spacing = 10, Vec2 align = anchor::kCentre);
Node& Column(Node& parent, std::string name, const At& at, float spacing = 10, Vec2 align = anchor::kTop);
Node& Grid(Node& parent, std::string name, const At& at, int columns, Vec2 cell, Vec2 spacing = {8, 8});
// A scrolling column: add rows to its `content`. They are given its width, and need only a height.
ScrollView& ScrollList(Node& parent, std::string name, const At& at, float spacing = 8);
ScrollView& ScrollGrid(Node& parent, std::string name, const At& at, int columns, Vec2 cell, Vec2 spacing = {8, 8});

}  // namespace theme
