/*
 * Makes the basic pieces of the interface: groups, pictures, texts, panels, tags, bars and
 * layouts. Nearly all of them go through Group, which turns an At into a placed or stretched node,
 * and then add their components to it. Functions return the piece that callers change later, which
 * may be a child rather than the outer node. Nodes belong to the parent they are added to, and the
 * references returned are only borrowed.
 */
#include "scenes/theme/parts.h"

#include "services/localization/localize_me.h"

namespace theme {
namespace {

using engine::Stack;

constexpr float kScrollPadding = 6;

struct FontLook {
    float size;
    // A share of the font size, so the outline keeps its proportion at any size.
    float outlineShare;
    Color color;
};

// The font's value is the index, so the rows must keep the order of Font, and a new font needs a
// row in the same place.
FontLook LookOf(Font font) {
    static constexpr FontLook kLooks[]{{32, 0.125f, kWhite}, {24, 0.135f, kWhite}, {20, 0, kWhite},
                                       {28, 0, kInk},        {21, 0, kInk},        {18, 0, kMuted}};
    return kLooks[static_cast<int>(font)];
}

ScrollView& Scroll(Node& parent, std::string name, const At& at) {
    Node& node = Group(parent, std::move(name), at);
    node.Add<engine::Clip>();
    ScrollView& view = node.Add<ScrollView>();
    // The content spans the view's width and hangs from its top edge, so added rows extend it
    // downwards. Its height is left to the layout that the callers add.
    view.content = node.AddChild("Content").SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetPivot(anchor::kTop);
    return view;
}

}  // namespace

Node& Screen(Node& parent, std::string name, int sortingOrder) {
    return parent.AddChild(std::move(name)).Add<Canvas>(sortingOrder).GetNode();
}

// A stretched place uses only its margins; any other uses position, size and anchor and ignores
// the margins.
Node& Group(Node& parent, std::string name, const At& at) {
    Node& node = parent.AddChild(std::move(name));
    return at.stretches ? node.Stretch(at.margins) : node.Place(at.position, at.size, at.anchor);
}

Image& Picture(Node& parent, std::string name, Sprite sprite, const At& at, Color tint) {
    return Group(parent, std::move(name), at).Add<Image>(std::move(sprite), tint);
}

Label& Text(Node& parent, std::string name, const Words& words, const At& at, Font font, float size) {
    const FontLook look = LookOf(font);
    // Zero stands for the font's own size. The outline is computed afterwards, so it follows a
    // size given by the caller: a share of 0.125 gives 5 at size 40.
    if (size == 0) size = look.size;
    Node& node = Group(parent, std::move(name), at);
    Label& label =
        node.Add<Label>(words.plain, engine::TextStyle{.size = size, .outline = size * look.outlineShare}, look.color);
    // Only words with a key get the translator. Plain or empty words do not, so text set on such a
    // label by a controller stays.
    if (!words.key.empty()) node.Add<LocalizeMe>(words.key);
    return label;
}

// Returns the same label, so the call can be wrapped around Text where a label is expected.
Label& AlignLeft(Label& label) {
    label.style.align.x = 0;
    return label;
}

Label& AlignRight(Label& label) {
    label.style.align.x = 1;
    return label;
}

Node& Panel(Node& parent, std::string name, const At& at) {
    return Picture(parent, std::move(name), "Ui/panel", at).GetNode();
}

Node& Card(Node& parent, std::string name, const At& at) {
    return Picture(parent, std::move(name), "Ui/card", at).GetNode();
}

Node& Well(Node& parent, std::string name, const At& at) {
    return Picture(parent, std::move(name), "Ui/well", at).GetNode();
}

Node& Shade(Node& parent, std::string name, float darkness) {
    Node& shade = Picture(parent, std::move(name), Sprite::White(), At::Fill(), kNight.WithAlpha(darkness)).GetNode();
    // Makes the shade take touches itself, so they do not reach what it covers.
    shade.Add<TouchTarget>();
    return shade;
}

Label& Ribbon(Node& parent, const Words& title, const At& at) {
    Node& ribbon = Picture(parent, "Ribbon", "Ui/ribbon", at).GetNode();
    // The bottom margin is 18 larger than the top one, which raises the title by 9, onto the band
    // of the ribbon.
    return Text(ribbon, "Title", title, At::Fill({54, 7, 54, 25}), Font::Title);
}

Label& Pill(Node& parent, std::string name, const Words& words, const At& at) {
    Node& pill = Picture(parent, std::move(name), "Ui/pill_dark", at).GetNode();
    return Text(pill, "Text", words, At::Fill({10, 2, 10, 2}), Font::OnDark, 18);
}

Node& Badge(Node& button, const std::string& text) {
    Node& badge = Picture(button, "Badge", "Ui/badge", {{-7, -7}, {28, 28}, anchor::kTopRight}).GetNode();
    // Keeps the badge on the corner even when the button arranges its children in a row.
    badge.Add<engine::IgnoreLayout>();
    // Large enough that it stays readable as the badge and its button pulse.
    Text(badge, "Text", Plain(text), At::Fill(Margins::All(2)), Font::OnDark, 18);
    // Hidden until its owner activates it, so a caller has to keep the returned node.
    return badge.SetActive(false);
}

Amount PriceTag(Node& parent, std::string name, Sprite icon, const At& at, Font font) {
    constexpr float kGap = 5;
    Node& row = Row(parent, std::move(name), at, kGap);
    // The icon and the label's limit are computed from this, so the tag needs a real size. At 160
    // by 36 the icon is 36 and the label may grow to 160 - 36 - 5 = 119.
    const Vec2 room = row.Size();
    const float iconSide = std::min(room.y, 40.0f);
    Image& image = Picture(row, "Icon", std::move(icon), At::Sized(iconSide, iconSide));
    Label& label = Text(row, "Amount", {}, At::Sized(0, room.y), font);
    label.style.wrap = false;
    // The label starts with no width and grows with its text up to the room left, so the icon
    // stays next to a short number.
    label.GetNode().Add<engine::FitToText>(engine::FitToText::Side::Width, room.x - iconSide - kGap);
    return {row, image, label};
}

Amount Counter(Node& parent, std::string name, Sprite icon, const At& at) {
    Node& pill = Picture(parent, std::move(name), "Ui/pill_dark", at).GetNode();
    // The icon is 8 larger than the pill is high and so stands out of it. For a pill 40 high it is
    // 48, and the label begins at 0.9 * 48 = 43.2 from the left.
    const float iconSide = pill.Size().y + 8;
    Image& image = Picture(pill, "Icon", std::move(icon), {{iconSide / 3, 0}, Vec2(iconSide), anchor::kLeft});
    Label& label = Text(pill, "Amount", {}, At::Fill({iconSide * 0.9f, 2, 14, 2}), Font::OnDark, 24);
    label.style.wrap = false;
    return {pill, image, label};
}

Image& ProgressBar(Node& parent, std::string name, const At& at, Sprite fill) {
    Node& track = Picture(parent, std::move(name), "Ui/bar_track", at).GetNode();
    // Returns the fill, whose parent is the track. To move or hide the whole bar, use that parent.
    return Picture(track, "Fill", std::move(fill), At::Fill(Margins::All(4)));
}

Node& Row(Node& parent, std::string name, const At& at, float spacing, Vec2 align) {
    return Group(parent, std::move(name), at)
        .Add<Stack>(Stack::Axis::Row, Stack::Settings{.spacing = spacing, .align = align})
        .GetNode();
}

Node& Column(Node& parent, std::string name, const At& at, float spacing, Vec2 align) {
    Node& column = Row(parent, std::move(name), at, spacing, align);
    // A column is a row with its axis changed, so both share the same settings and any change to
    // Row reaches columns too.
    column.Get<Stack>()->axis = Stack::Axis::Column;
    return column;
}

Node& Grid(Node& parent, std::string name, const At& at, int columns, Vec2 cell, Vec2 spacing) {
    return Group(parent, std::move(name), at)
        .Add<engine::Grid>(engine::Grid::Settings{columns, cell, spacing})
        .GetNode();
}

ScrollView& ScrollList(Node& parent, std::string name, const At& at, float spacing) {
    ScrollView& view = Scroll(parent, std::move(name), at);
    // The content fits its height to the rows, which gives the view something to scroll, and the
    // rows are stretched across it.
    view.content->Add<Stack>(
        Stack::Axis::Column,
        Stack::Settings{.spacing = spacing, .padding = Margins::All(kScrollPadding), .fit = true, .stretch = true});
    return view;
}

ScrollView& ScrollGrid(Node& parent, std::string name, const At& at, int columns, Vec2 cell, Vec2 spacing) {
    ScrollView& view = Scroll(parent, std::move(name), at);
    // These settings go by position, so their order has to match the fields of
    // engine::Grid::Settings. The padding is the same as in ScrollList.
    view.content->Add<engine::Grid>(engine::Grid::Settings{columns, cell, spacing, Margins::All(kScrollPadding), true});
    return view;
}

}  // namespace theme
