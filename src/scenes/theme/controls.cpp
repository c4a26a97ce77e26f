/*
 * Makes the parts a player touches: buttons, switches, sliders, text fields and dropdowns. The
 * button kinds, toggles and dropdown pass through AddButton, which gives them a face that holds
 * their visible parts, the tap sound and a large enough touch area. PillButton, IconButton and
 * RoundButton build on BareButton, which adds the background, and PriceButton is a PillButton with
 * one change. Sizes are settled before anything is put on the face, because icons, fonts and label
 * widths are computed from the node's size.
 */
#include "scenes/theme/controls.h"

#include "services/audio/audio_manager.h"
#include "ui/popups/popup_buttons.h"

namespace theme {
namespace {

constexpr float kFingertip = 44;
constexpr float kDepth = 6;  // The part of a button's height that is its side, not its top.
constexpr Vec2 kIconButtonSize{56, 56};

// Fills in a default only when the place is not stretched and both sides are zero. At::Bottom(56)
// on a pill becomes 220 by 64, but a size of {0, 40} is kept as it is.
At OrSized(At at, Vec2 size) {
    if (!at.stretches && at.size == Vec2(0, 0)) at.size = size;
    return at;
}

// The hue's value is the index, so the names must keep the order of Hue. A new hue needs a name
// here as well as its button and round pictures.
std::string NameOf(Hue hue) {
    static constexpr const char* kNames[]{"pink", "red",  "orange", "gold", "green",
                                          "mint", "blue", "violet", "grey", "cream"};
    return kNames[static_cast<int>(hue)];
}

template <class T>
T& AddButton(Node& parent, std::string name, const At& at) {
    Node& node = Group(parent, std::move(name), at);
    T& button = node.Add<T>();
    button.face = Group(node, "Face");
    // Subscribed at creation, so the sound comes ahead of any listener a caller adds.
    button.onClick.Subscribe(button, [] { PlaySound("ButtonTap"); });
    const float smallestSide = std::min(node.Size().x, node.Size().y);
    // Widens the touch area to a fingertip: a button 30 high gets (44 - 30) / 2 = 7 on each side,
    // and one of 44 or more gets 0. A side of zero gives nothing to measure, so the padding is
    // left alone.
    if (smallestSide > 0) button.padding = std::max(0.0f, (kFingertip - smallestSide) / 2);
    return button;
}

// The icon is raised by half of kDepth, which centres it on the button's top rather than on its
// full height. At 56 across, a share of 0.68 gives an icon of about 38.
ButtonParts WithCentredIcon(ButtonParts parts, Sprite icon, float share) {
    const float side = std::min(parts.node.Size().x, parts.node.Size().y) * share;
    parts.icon = Picture(parts.face, "Icon", std::move(icon), {{0, kDepth / 2}, {side, side}});
    return parts;
}

Node& SwitchSide(Node& face, const std::string& side, float knobX) {
    Node& node = Picture(face, side, "Ui/switch_" + side).GetNode();
    Picture(node, "Knob", "Ui/knob", {{knobX, 0}});
    return node;
}

// Opens in the middle of the screen, where a list of any length has room.
void BuildChoices(Dropdown& dropdown, Node& list) {
    constexpr float kRowHeight = 52, kGap = 4, kTallest = 640, kBorder = 22;
    // A canvas of its own lifts the list above the popup that the dropdown sits in.
    list.Add<Canvas>(order::kDropdown);
    // Made before the panel so that it lies behind it; a touch beside the list lands here and
    // closes it.
    Shade(list, "Overlay", 0.4f).Add<Button>().onClick.Subscribe(dropdown, &Dropdown::Close);
    const int count = static_cast<int>(dropdown.Options().size());
    // Five options give 5 * 56 + 66 = 346. From eleven on the sum passes 640, so the panel stops
    // growing and the list scrolls.
    Node& panel = Panel(list, "Panel", At::Sized(420, std::min(kTallest, count * (kRowHeight + kGap) + 3 * kBorder)));
    Node& rows = *ScrollList(panel, "Choices", At::Fill({kBorder, kBorder, kBorder, kBorder + 10}), kGap).content;
    for (int i = 0; i < count; ++i) {
        const std::string& option = dropdown.Options()[i];
        // Plain shows the option as written instead of looking it up as a localization key.
        PillButton(rows, "Choice" + std::to_string(i), Plain(option), At::Sized(360, kRowHeight),
                   i == dropdown.Value() ? Hue::Green : Hue::Blue)
            .OnClick(dropdown, [&dropdown, i] { dropdown.Choose(i); });
    }
}

}  // namespace

// The name is copied into the lambda because the parameter is gone by the time of the tap. Each
// call adds another opener to the node, so call it once per button.
ButtonParts ButtonParts::Opens(std::string popupName) const {
    auto& opener = node.Add<OpenPopupController>();
    return OnClick(opener, [&opener, popupName] { opener.OpenPopup(popupName); });
}

Sprite ButtonSprite(Hue hue) {
    return "Ui/button_" + NameOf(hue);
}

ButtonParts BareButton(Node& parent, std::string name, const At& at, Sprite background) {
    // The picture's size is the default, so it has to be read before the sprite is moved into the
    // image below.
    Button& button = AddButton<Button>(parent, std::move(name), OrSized(at, background.Size()));
    ButtonParts parts{button.GetNode(), button, *button.face};
    if (background) parts.background = parts.face.Add<Image>(std::move(background));
    return parts;
}

ButtonParts PillButton(Node& parent, std::string name, const Words& words, const At& at, Hue hue, Sprite icon) {
    // The letters keep clear of the rim, which curves in at the ends.
    constexpr float kSideMargin = 16, kTopMargin = 6;
    // The size is settled here, so BareButton never falls back to the size of the background
    // picture.
    ButtonParts parts = BareButton(parent, std::move(name), OrSized(at, kButtonSize), ButtonSprite(hue));
    const Vec2 size = parts.node.Size();
    // The usual height of 64 gives about 26. Below roughly 44 the size stays at 18, and above
    // roughly 73 it stays at 30.
    const float fontSize = std::clamp(size.y * 0.41f, 18.0f, 30.0f);
    const Font font = hue == Hue::Cream ? Font::Body : Font::Outlined;
    if (!icon) {
        parts.label = Text(parts.face, "Label", words,
                           At::Fill({kSideMargin, kTopMargin, kSideMargin, kTopMargin + kDepth}), font, fontSize);
        parts.label->style.oneLineDownTo = kOneLineDownTo;
        return parts;
    }
    const float side = std::min(size.y - 22, 44.0f);
    Node& row = Row(parts.face, "Content", At::Fill({0, 0, 0, kDepth}), 6);
    parts.icon = Picture(row, "Icon", std::move(icon), At::Sized(side, side));
    // The width starts at zero because FitToText sets it, so icon and words are centred as one
    // group.
    parts.label = Text(row, "Label", words, At::Sized(0, size.y - 2 * kTopMargin - kDepth), font, fontSize);
    parts.label->style.oneLineDownTo = kOneLineDownTo;
    // The limit is what the icon, the row's gap of 6 and the side margins leave: 220 - 42 - 6 - 32
    // = 140 on a usual button. The 6 must match the spacing given to the row.
    parts.label->GetNode().Add<engine::FitToText>(engine::FitToText::Side::Width, size.x - side - 6 - 2 * kSideMargin);
    return parts;
}

ButtonParts PriceButton(Node& parent, std::string name, Sprite currency, const At& at, Hue hue) {
    const ButtonParts parts = PillButton(parent, std::move(name), {}, at, hue, std::move(currency));
    // Safe on either path, since PillButton sets a label with or without an icon.
    parts.label->style.wrap = false;
    return parts;
}

ButtonParts IconButton(Node& parent, std::string name, Sprite icon, const At& at, Hue hue) {
    return WithCentredIcon(BareButton(parent, std::move(name), OrSized(at, kIconButtonSize), ButtonSprite(hue)),
                           std::move(icon), 0.68f);
}

ButtonParts RoundButton(Node& parent, std::string name, Sprite icon, const At& at, Hue hue) {
    // A smaller share than on the square button, because a circle leaves less room at the icon's
    // corners.
    return WithCentredIcon(BareButton(parent, std::move(name), OrSized(at, kIconButtonSize), "Ui/round_" + NameOf(hue)),
                           std::move(icon), 0.56f);
}

Toggle& Switch(Node& parent, std::string name, const At& at) {
    Toggle& toggle = AddButton<Toggle>(parent, std::move(name), OrSized(at, {84, 48}));
    toggle.shownWhenOn = SwitchSide(*toggle.face, "on", 19);
    toggle.shownWhenOff = SwitchSide(*toggle.face, "off", -19);
    // Comes after both sides are assigned, so the switch starts off with the right one showing and
    // no listener is told.
    toggle.SetOnWithoutNotify(false);
    return toggle;
}

Toggle& Checkbox(Node& parent, std::string name, const At& at) {
    Toggle& toggle = AddButton<Toggle>(parent, std::move(name), OrSized(at, Vec2(kFingertip)));
    toggle.face->Add<Image>("Ui/checkbox");
    toggle.shownWhenOn = Picture(*toggle.face, "Tick", "Icons/check", At::Fill(Margins::All(3)), kGreen).GetNode();
    toggle.SetOnWithoutNotify(false);
    return toggle;
}

Slider& SliderBar(Node& parent, std::string name, const At& at) {
    Node& node = Group(parent, std::move(name), OrSized(at, {300, kFingertip}));
    Slider& slider = node.Add<Slider>();
    // ProgressBar returns the fill, not the track, which is the part the slider has to change. The
    // margins of 8 leave a bar 28 thick inside a touch area of 44.
    slider.fill = ProgressBar(node, "Track", At::Fill({0, 8, 0, 8}));
    slider.handle = Picture(node, "Knob", "Ui/knob").GetNode();
    return slider;
}

InputField& Field(Node& parent, std::string name, const Words& placeholder, const At& at) {
    Node& node = Picture(parent, std::move(name), "Ui/field", OrSized(at, {300, 56})).GetNode();
    InputField& field = node.Add<InputField>();
    const At inside = At::Fill({14, 4, 14, 4});
    field.placeholder = AlignLeft(Text(node, "Placeholder", placeholder, inside, Font::Caption));
    field.label = AlignLeft(Text(node, "Text", {}, inside));
    // Keeps what the player types from being read as markup.
    field.label->style.markup = false;
    return field;
}

Dropdown& Chooser(Node& parent, std::string name, const At& at) {
    Dropdown& dropdown = AddButton<Dropdown>(parent, std::move(name), OrSized(at, {300, 56}));
    dropdown.face->Add<Image>(ButtonSprite(Hue::Cream));
    // The right margin of 44 keeps a long caption clear of the arrow.
    dropdown.caption = AlignLeft(Text(*dropdown.face, "Caption", {}, At::Fill({16, 4, 44, 4 + kDepth})));
    Picture(*dropdown.face, "Arrow", "Icons/arrow_down", {{-26, kDepth / 2}, {26, 26}, anchor::kRight});
    // Only the builder is stored, so the options and the current value are read when the list is
    // built.
    dropdown.buildList = BuildChoices;
    return dropdown;
}

}  // namespace theme
