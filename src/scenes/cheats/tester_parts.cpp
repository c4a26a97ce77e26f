/*
 * Makes the shared pieces from which the testers' screens are put together. Containers come first:
 * List gives a scrolling surface, Stack and Card lay their children out in a column, and Line lays
 * them out in a row. Caption, Action, Input and LabelledCheckbox then fill a line, each given a
 * width by its caller, who has to make the widths and the gaps add up. BuildBrowser and Warning
 * use these pieces to build larger parts and store them in the logic objects that run them.
 */
#include "scenes/cheats/tester_parts.h"

#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace tester {
namespace {

using theme::At;
using theme::Font;
using theme::Hue;
using theme::Plain;

constexpr float kFontSize = 17;

// Switches markup off on the label itself, so text that is set later is also shown letter for
// letter. It returns the label so that calls can be nested.
Label& Verbatim(Label& label) {
    label.style.markup = false;
    return label;
}

void MakeStack(Node& node, Margins padding) {
    node.Add<engine::Stack>(engine::Stack::Axis::Column,
                            engine::Stack::Settings{.spacing = kGap, .padding = padding, .fit = true, .stretch = true});
}

// The badge is for a section that has something to say about the group.
void BuildGroupButton(Node& node) {
    node.SetSize({kSectionSize.x, 56});
    Button& button = node.Add<Button>();
    button.face = theme::Picture(node, "Face", theme::ButtonSprite(Hue::Cream), At::Fill()).GetNode();
    // The right margin of 80 keeps long names clear of the arrow and the badge.
    Verbatim(theme::AlignLeft(theme::Text(*button.face, "Label", {}, At::Fill({18, 4, 80, 10}))));
    theme::Picture(*button.face, "Arrow", "Icons/arrow_right", {{-28, 3}, {26, 26}, anchor::kRight});
    theme::Badge(*button.face).Place({-62, 3}, {28, 28}, anchor::kRight);
}

}  // namespace

WarningLogic& Warning(Node& section) {
    // The cover reaches 4 beyond the section on each side. It starts hidden, and WarningLogic sits
    // on this node rather than on the section, so the cover and its card are shown or hidden as
    // one.
    Node& cover =
        theme::Picture(section, "Warning", "Ui/rounded", At::Fill(Margins::All(-4)), theme::kNight.WithAlpha(0.6f))
            .GetNode()
            .SetActive(false);
    cover.Add<TouchTarget>();
    Node& card = theme::Card(cover, "Card", At::Sized(410, 230));
    auto& warning = cover.Add<WarningLogic>();
    // The bottom margin of 80 keeps the message off the answers, whose row is centred 48 above the
    // card's bottom and 46 high, so it ends at 71.
    warning.message = Verbatim(theme::Text(card, "Message", {}, At::Fill({20, 16, 20, 80}), Font::Body, 20));
    Node& answers = theme::Row(card, "Answers", At::Bottom(48, {380, kLineHeight}));
    warning.yes = Action(answers, "Yes", 160, Hue::Green).button;
    warning.no = Action(answers, "No", 160, Hue::Red).button;
    return warning;
}

void BuildBrowser(BrowserSection& section, float footer) {
    Node& node = section.GetNode();
    const Vec2 line{kSectionSize.x, kLineHeight};
    section.filterText = theme::Field(node, "Filter", Plain("Filter"), At::Top(kLineHeight / 2, line));
    section.filterClear = theme::RoundButton(section.filterText->GetNode(), "ClearFilter", "Icons/close",
                                             {{-24, 0}, {36, 36}, anchor::kRight}, Hue::Grey)
                              .button;
    // The second line is centred at 46 * 1.5 + 6 = 75 and covers 52 to 98. The list then starts at
    // 2 * (46 + 6) = 104, one gap lower.
    const auto back = theme::PillButton(node, "Return", {}, At::Top(kLineHeight * 1.5f + kGap, line), Hue::Blue);
    Verbatim(*back.label);
    section.returnButton = back.button;
    section.list = List(node, {0, 2 * (kLineHeight + kGap), 0, footer});
    section.groupTemplate = {"Group", BuildGroupButton};
}

ScrollView& List(Node& parent, Margins margins) {
    // The well takes the margins and the list is inset by 5 on each side, so a section 460 wide
    // with no side margins leaves the list 450.
    return theme::ScrollList(theme::Well(parent, "Well", At::Fill(margins)), "List", At::Fill(Margins::All(5)), kGap);
}

Node& Stack(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    MakeStack(node, {});
    return node;
}

// Unlike Stack, this adds no child: it dresses the node it is given, so call it once per node.
Node& Card(Node& node) {
    node.Add<Image>("Ui/card");
    MakeStack(node, {14, 8, 14, 14});
    return node;
}

Node& Line(Node& parent, std::string name, float height) {
    // The full section width is only a starting value. A stack stretches its lines to its own
    // width, and LabelledCheckbox, which puts a line inside a line, sets the width itself.
    return theme::Row(parent, std::move(name), At::Sized(kSectionSize.x, height), kGap, anchor::kLeft);
}

Label& Caption(Node& line, std::string name, const std::string& text, float width, Font font) {
    // The height is read from the line, so the line must have its final height before its captions
    // are added.
    const At at = At::Sized(width, line.Size().y);
    return Verbatim(theme::AlignLeft(theme::Text(line, std::move(name), Plain(text), at, font, kFontSize)));
}

theme::ButtonParts Action(Node& line, const std::string& name, float width, Hue hue, const std::string& label) {
    // An empty label falls back to the name, so a caller passes a label only where the words on
    // the button differ from its node name.
    return theme::PillButton(line, name, Plain(label.empty() ? name : label), At::Sized(width, kLineHeight), hue);
}

InputField& Input(Node& line, std::string name, const std::string& hint, float width) {
    InputField& field = theme::Field(line, std::move(name), Plain(hint), At::Sized(width, kLineHeight));
    field.label->style.size = kFontSize;
    return field;
}

InputField& NumberInput(Node& line, std::string name, const std::string& hint, float width) {
    InputField& field = Input(line, std::move(name), hint, width);
    field.content = InputField::Content::Integer;
    return field;
}

Toggle& LabelledCheckbox(Node& line, const std::string& name, const std::string& label, float width) {
    constexpr float kBox = 36;
    // The box and its words share the width: of 198, the box takes 36, the gap 6 and the words
    // 156. Only the toggle is returned, so hiding its node would leave the words standing.
    Node& pair = Line(line, name + "Choice").SetWidth(width);
    Toggle& box = theme::Checkbox(pair, name, At::Sized(kBox, kBox));
    Caption(pair, "Label", label, width - kBox - kGap, Font::Body).style.size = 16;
    return box;
}

Header CardHeader(Node& line, float width) {
    const auto header = theme::BareButton(line, "Header", At::Sized(width, line.Size().y));
    const float split = 28;
    Label& title = theme::Text(header.face, "Title", {}, At::Fill({0, 0, 0, line.Size().y - split}), Font::Body, 20);
    Label& description = theme::Text(header.face, "Description", {}, At::Fill({0, split, 0, 0}), Font::Caption, 15);
    return {header.button, Verbatim(theme::AlignLeft(title)), Verbatim(theme::AlignLeft(description))};
}

}  // namespace tester
