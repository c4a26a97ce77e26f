/*
 * Lays out the cheat popup: a row with the tool chooser and the QA button's checkbox, an area for
 * the tools, and a result line at the bottom. The widgets are handed to CheatsController, while
 * the title and close button go to the modal component.
 */
#include "scenes/cheats/cheats_popup.h"

#include "engine/widgets/dropdown.h"
#include "framework/cheats/popup/cheats_controller.h"
#include "framework/popups/modal_popups.h"
#include "scenes/cheats/cheat_sections.h"
#include "scenes/cheats/tester_parts.h"
#include "scenes/framework/framework_popups.h"
#include "scenes/replay/replay_tool.h"

using theme::At;

void BuildCheatsPopup(Node& node) {
    constexpr float kWidth = tester::kSectionSize.x;
    Node& panel = DressNavigationItem(node, {.title = theme::Plain("Cheats"), .size = {510, 810}});
    auto& popup = node.Add<Brasswick::CentrilizedManager::ModalWithClosePopup>();
    // Both are looked up in the panel, so it has to be dressed first.
    popup.titleLabel = theme::TitleOf(panel);
    popup.closeButton = theme::CloseOf(panel);

    auto& controller = node.Add<CheatsController>();
    Node& top = theme::Row(panel, "Top", At::Top(88, {kWidth, 52}), 14);
    controller.sectionsDropdown = theme::Chooser(top, "Tools", At::Sized(300, 52));
    controller.ShowOnMenu = tester::LabelledCheckbox(top, "Pin", "QA button", 146);
    controller.resultText =
        theme::AlignLeft(theme::Text(panel, "Result", {}, At::Bottom(58, {kWidth, 44}), theme::Font::Body, 17));
    // Results are shown literally, so text that looks like a tag stays readable.
    controller.resultText->style.markup = false;

    // The offset is to the centre, hence half the height is added. The row above ends at 88 + 26 =
    // 114, and the sections begin at 122.
    Node& sections = theme::Group(panel, "Sections", At::Top(122 + tester::kSectionSize.y / 2, tester::kSectionSize));
    BuildMethodsSection(sections);
    BuildVariablesSection(sections);
    BuildTimeSection(sections);
    BuildSnapshotsSection(sections);
    BuildReplaySection(sections);
    BuildLinksSection(sections);
}
