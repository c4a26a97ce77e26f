/*
 * Builds the testers' screen for browsing and editing variables. BuildBrowser supplies the filter,
 * the return button and the list, and this code adds the row template and a footer with Cancel and
 * Save. Each row is built with three editors, for text, dates and booleans, and VariableUIElement
 * receives the node of each so that it can show the one that suits its variable. Only the
 * clipboard buttons are wired here; the other controls are handed to the row or the section.
 */
#include "engine/widgets/input_field.h"
#include "framework/cheats/popup/variables/god_mode_vars_cheats_ui_section.h"
#include "framework/cheats/popup/variables/variable_ui_element.h"
#include "scenes/cheats/cheat_sections.h"
#include "scenes/cheats/tester_parts.h"

using namespace tester;
using theme::Hue;

namespace {

constexpr float kInnerWidth = 404;

// Shared by the text and date editors. The returned label is the value after the fixed title, 404
// - 74 - 6 = 324 wide.
Label& DefaultLine(Node& editor) {
    constexpr float kTitleWidth = 74;
    Node& line = Line(editor, "Default", 22);
    Caption(line, "Title", "Default:", kTitleWidth).style.size = 15;
    Label& value = Caption(line, "Text", {}, kInnerWidth - kTitleWidth - kGap);
    value.style.size = 15;
    return value;
}

void BuildTextEditor(VariableUIElement& row) {
    row.NoBool = Stack(row.GetNode(), "TextEditor");
    row.NoBoolValue = Input(*row.NoBool, "Value", {}, kInnerWidth);
    row.NoBoolDefValue = DefaultLine(*row.NoBool);
}

void BuildDateEditor(VariableUIElement& row) {
    row.Date = Stack(row.GetNode(), "DateEditor");
    // The four parts and three gaps fill the line: 146 + 90 + 68 + 82 + 18 = 404.
    Node& line = Line(*row.Date, "Parts");
    const auto date = Action(line, "PickDate", 146, Hue::Cream);
    row.dateButton = date.button;
    row.dateText = date.label;
    const auto time = Action(line, "PickTime", 90, Hue::Cream);
    row.timeButton = time.button;
    row.timeText = time.label;
    row.seconds = NumberInput(line, "Seconds", "s", 68);
    // The limits count characters, not values: two digits are enough for 59 seconds and three for
    // 999 milliseconds.
    row.seconds->characterLimit = 2;
    row.milliseconds = NumberInput(line, "Milliseconds", "ms", 82);
    row.milliseconds->characterLimit = 3;
    row.DateDefValue = DefaultLine(*row.Date);
}

void BuildBoolEditor(VariableUIElement& row) {
    row.Bool = Line(row.GetNode(), "BoolEditor");
    row.BoolValue = LabelledCheckbox(*row.Bool, "Value", "Value", 190);
    row.BoolDefValue = LabelledCheckbox(*row.Bool, "Default", "Default", 190);
    // The default is only for reading, so its checkbox shows a state but takes no touches.
    row.BoolDefValue->SetInteractable(false);
}

void BuildVariableRow(Node& node) {
    auto& row = Card(node).Add<VariableUIElement>();
    Node& top = Line(node, "Top", 50);
    // The 42 taken off is the checkbox's 36 and the gap of 6.
    const Header header = CardHeader(top, kInnerWidth - 42);
    row.header = header.button;
    row.title = header.title;
    row.description = header.description;
    row.selected = theme::Checkbox(top, "Edited", theme::At::Sized(36, 36));

    // None of the editors is hidden here, so a fresh row holds the three of them until its element
    // chooses.
    BuildTextEditor(row);
    BuildDateEditor(row);
    BuildBoolEditor(row);

    row.Panel = Line(node, "Clipboard").SetActive(false);
    Action(*row.Panel, "Copy", 110).OnClick(row, &VariableUIElement::OnClickCopyValue);
    Action(*row.Panel, "Paste", 110).OnClick(row, &VariableUIElement::OnClickPasteValue);
    Action(*row.Panel, "CopyDefault", 172, Hue::Blue, "Copy default")
        .OnClick(row, &VariableUIElement::OnClickCopyDefault);
}

}  // namespace

void BuildVariablesSection(Node& sections) {
    auto& section = Section<Brasswick::OrvelFramework::GodModeVarsCheatsUISection>(sections, "Variables", "Variables");
    // The footer argument, 46 + 6 = 52, ends the list one gap above the Cancel and Save strip.
    BuildBrowser(section, kLineHeight + kGap);
    section.variableTemplate = {"Variable", BuildVariableRow};
    section.FootButtons =
        theme::Row(section.GetNode(), "Footer", theme::At::Bottom(kLineHeight / 2, {kSectionSize.x, kLineHeight}));
    section.cancel = Action(*section.FootButtons, "Cancel", 225, Hue::Red).button;
    section.save = Action(*section.FootButtons, "Save", 225, Hue::Green).button;
}
