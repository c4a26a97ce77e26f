/*
 * Builds the section that lists cheat methods. Its templates nest: the section gets one for a
 * method row, and the row gets one for a parameter, so the number of rows and parameters is not
 * fixed here.
 */
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "framework/cheats/popup/methods/god_mode_methods_cheats_ui_section.h"
#include "framework/cheats/popup/methods/method_ui_element.h"
#include "scenes/cheats/cheat_sections.h"
#include "scenes/cheats/tester_parts.h"

namespace {

constexpr float kInnerWidth = 404;

void BuildParameter(Node& node) {
    constexpr float kTitleWidth = 130;
    Node& line = tester::Line(node.SetSize({kInnerWidth, tester::kLineHeight}), "Line").Stretch();
    auto& parameter = node.Add<ParameterUIElement>();
    parameter.title = tester::Caption(line, "Name", {}, kTitleWidth, theme::Font::Body);
    // The input takes what the title leaves: 404 - 130 = 274, less one gap.
    parameter.noBoolParameter = tester::Input(line, "Value", {}, kInnerWidth - kTitleWidth - tester::kGap);
    // Built beside the input in each row, so one template serves both yes-or-no and other values.
    parameter.boolParameter = theme::Checkbox(line, "Tick", {});
}

void BuildMethodRow(Node& node) {
    auto& row = tester::Card(node).Add<MethodUIElement>();
    const tester::Header header = tester::CardHeader(tester::Line(node, "Top", 64), kInnerWidth);
    row.header = header.button;
    row.title = header.title;
    row.description = header.description;
    // Panel and MethodsContainer are one node, folded at first. Apply is built inside it, so it
    // hides and shows with the parameters.
    row.Panel = row.MethodsContainer = tester::Stack(node, "Parameters").SetActive(false);
    row.Apply = tester::Action(*row.Panel, "Apply", kInnerWidth, theme::Hue::Green).button;
    row.parameterTemplate = {"Parameter", BuildParameter};
}

}  // namespace

void BuildMethodsSection(Node& sections) {
    auto& section =
        tester::Section<Brasswick::OrvelFramework::GodModeMethodsCheatsUISection>(sections, "Methods", "Cheats");
    tester::BuildBrowser(section);
    section.methodTemplate = {"Method", BuildMethodRow};
}
