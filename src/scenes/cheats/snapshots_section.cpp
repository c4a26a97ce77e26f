/*
 * Builds the testers' snapshot screen and hands its parts to the fields of a
 * SnapshotCheatsUISection. A top bar and a footer strip sit at the two ends, and a scrolling list
 * between them holds the options card, then the rows. Rows are not made here: the section gets a
 * template whose builder, BuildSnapshotRow, fills a node for each one. No click is wired here, so
 * the buttons act only through what the section does with them.
 */
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "framework/cheats/popup/snapshots/snapshot_cheats_ui_section.h"
#include "scenes/cheats/cheat_sections.h"
#include "scenes/cheats/tester_parts.h"

using namespace tester;
using Brasswick::OrvelFramework::SnapshotCheatsUISection;
using Brasswick::OrvelFramework::SnapshotUIElement;
using theme::At;
using theme::Font;
using theme::Hue;

namespace {

constexpr float kInnerWidth = 404;
constexpr Vec2 kBarSize{kSectionSize.x, kLineHeight};

// The name is both the line's node name and the title on screen. Only the value label is returned,
// and it gets 404 - 110 - 6 = 288 of the width.
Label& Detail(Node& parent, const std::string& name) {
    constexpr float kTitleWidth = 110;
    Node& line = Line(parent, name, 22);
    Caption(line, "Title", name, kTitleWidth).style.size = 15;
    Label& value = Caption(line, "Text", {}, kInnerWidth - kTitleWidth - kGap, Font::Body);
    value.style.size = 15;
    return value;
}

void BuildRowSummary(SnapshotUIElement& row) {
    // The parts fill the line exactly: 36 for the checkbox, 240 for the header, 116 for the tags
    // and two gaps of 6 make 404. Widening one means narrowing another.
    Node& top = Line(row.GetNode(), "Top", 52);
    row.selected = theme::Checkbox(top, "Select", At::Sized(36, 36));
    const Header header = CardHeader(top, 240);
    row.header = header.button;
    row.title = header.title;
    row.date = header.description;

    Node& tags = theme::Group(top, "Tags", At::Sized(116, 52));
    row.type = theme::AlignRight(theme::Text(tags, "Type", {}, At::Top(14, {116, 28}), Font::Body, 16));
    const auto server = theme::PriceTag(tags, "InServer", "Icons/cloud", At::Bottom(12, {100, 24}, 12), Font::Caption);
    row.InServer = server.node;
    row.idInServer = server.label;
    row.idInServer->style.size = 15;
}

void BuildSnapshotRow(Node& node) {
    // Card dresses the given node and returns that same node, so row.GetNode() and node are one,
    // and the summary stacks above the details.
    auto& row = Card(node).Add<SnapshotUIElement>();
    BuildRowSummary(row);

    Node& panel = Stack(node, "Details").SetActive(false);
    row.Panel = panel;
    row.branch = Detail(panel, "Branch");
    row.auhor = Detail(panel, "Author");
    row.version = Detail(panel, "Version");
    row.os = Detail(panel, "OS");
    row.description = Detail(panel, "Description");
    row.titleEditor = Input(panel, "NewName", "Name", kInnerWidth);
    row.descriptionEditor = Input(panel, "NewDescription", "Description", kInnerWidth);

    // Edit is as wide as Cancel and Save with their gap, 110 + 6 + 110 = 226. Either choice fills
    // the line, 172 + 6 + 226 = 404, but the four parts together would not fit.
    Node& buttons = Line(panel, "Buttons");
    row.important = LabelledCheckbox(buttons, "Important", "Important", 172);
    row.Edit = Action(buttons, "Edit", 226).button;
    row.Cancel = Action(buttons, "Cancel", 110, Hue::Red).button;
    row.Save = Action(buttons, "Save", 110, Hue::Green).button;
}

Button& ArrowButton(Node& line, std::string name, const std::string& label, float width) {
    return theme::PillButton(line, std::move(name), theme::Plain(label), At::Sized(width, kLineHeight), Hue::Violet,
                             "Icons/arrow_up")
        .button;
}

InputField& Setting(Node& card, const std::string& name, const std::string& label) {
    constexpr float kFieldWidth = 106;
    Node& line = Line(card, name + "Line");
    Caption(line, "Label", label, kInnerWidth - kFieldWidth - kGap, Font::Body);
    return NumberInput(line, name, {}, kFieldWidth);
}

// Needs section.settings, which BuildSettings assigns before it calls this. The grid has its own
// hidden state inside that card, so showing the card alone does not show the checks.
void BuildChecks(SnapshotCheatsUISection& section) {
    constexpr Vec2 kCell{198, kLineHeight};
    // Six checkboxes in two columns make three rows, 3 * 46 = 138 high; a seventh would need a
    // fourth row.
    Node& grid = theme::Grid(*section.settings, "Checks", At::Sized(kInnerWidth, 3 * kCell.y), 2, kCell, {kGap, 0});
    section.checks = grid.SetActive(false);
    const auto type = [&](const std::string& label) -> Toggle& {
        Toggle& toggle = LabelledCheckbox(grid, "Show" + label, label, kCell.x);
        // Types start ticked, set without a notification so that the starting state is not taken
        // for a tester's choice.
        toggle.SetOnWithoutNotify(true);
        return toggle;
    };
    section.timeToggle = type("Automatic");
    section.eventToggle = type("Event");
    section.demandToggle = type("Local");
    section.onlineToggle = type("Downloaded");
    section.backupToggle = type("Imported");
    section.important = LabelledCheckbox(grid, "OnlyImportant", "Only important", kCell.x);
}

void BuildSettings(SnapshotCheatsUISection& section, Node& list) {
    Node& card = Card(list.AddChild("Options")).SetActive(false);
    section.settings = card;
    section.autoSnapshotTime = Setting(card, "Period", "Seconds apart (0: never)");
    section.maxSnapshotsNumber = Setting(card, "Maximum", "Keep at most");
    Node& filters = Line(card, "Filters");
    section.filter = Input(filters, "Search", "Search", 164);
    section.sort = ArrowButton(filters, "Sort", "Sort", 108);
    section.unfoldFilters = ArrowButton(filters, "Types", "Types", 120);
    BuildChecks(section);
}

void BuildTopBar(SnapshotCheatsUISection& section) {
    Node& node = section.GetNode();
    // Two rows share this strip, buttons to the right and the count to the left. The buttons take
    // 104 + 76 + 128 + 2 * 6 = 320, which leaves the count its 140 of the 460.
    Node& bar = theme::Row(node, "Bar", At::Top(kLineHeight / 2, kBarSize), kGap, anchor::kRight);
    section.totalSnapshots = Caption(theme::Row(node, "Count", At::Top(kLineHeight / 2, kBarSize), 0, anchor::kLeft),
                                     "Total", {}, 140, Font::Body);
    section.reset = Action(bar, "ToPresent", 104, Hue::Orange, "Present").button;
    section.snapshotNow = Action(bar, "Take", 76, Hue::Green).button;
    section.unfoldSettings = ArrowButton(bar, "Unfold", "Options", 128);
}

void BuildFooters(SnapshotCheatsUISection& section) {
    // Both footers take this one place and each fills its 460, so they would overlap if shown
    // together. Neither is hidden here; the section gets both nodes to switch between.
    const At footer = At::Bottom(kLineHeight / 2, kBarSize);
    Node& actions = theme::Row(section.GetNode(), "Selection", footer, kGap);
    section.ElementButtons = actions;
    section.load = Action(actions, "Restore", 110, Hue::Green).button;
    section.upload = Action(actions, "Upload", 106).button;
    section.copyToClipboard = Action(actions, "Compare", 124).button;
    section.deleteButton = Action(actions, "Delete", 102, Hue::Red).button;

    Node& fetch = theme::Row(section.GetNode(), "Server", footer, kGap);
    section.UploadButtons = fetch;
    section.idToDownload = NumberInput(fetch, "ServerId", "Server ID", 294);
    section.download = Action(fetch, "Download", 160).button;
}

}  // namespace

void BuildSnapshotsSection(Node& sections) {
    auto& section = Section<SnapshotCheatsUISection>(sections, "Snapshots", "Snapshots");
    BuildTopBar(section);
    // The margins keep the list 52 away from each end, the height of a bar plus a gap. The options
    // card goes in before the rows, so it scrolls with them and stays on top.
    Node& list = *List(section.GetNode(), {0, kLineHeight + kGap, 0, kLineHeight + kGap}).content;
    BuildSettings(section, list);
    section.snapshotsContent = Stack(list, "Rows");
    section.snapshotTemplate = {"Snapshot", BuildSnapshotRow};
    BuildFooters(section);
    section.Warning = Warning(section.GetNode());
}
