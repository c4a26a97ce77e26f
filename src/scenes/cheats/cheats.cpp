/*
 * Sets up the testers' tools in three separate stages. Registration makes the popup and the debug
 * item available as templates, BuildCheatsManager puts the overlays and the manager under the
 * framework's root, and BuildCheatEntrances adds the ways in to a scene's popups. The last stage
 * reaches the manager through CheatsManager::OfRoot, so the manager has to be built before it.
 */
#include "scenes/cheats/cheats.h"

#include "framework/cheats/cheats_manager.h"
#include "framework/cheats/debug_popup/debug_functions.h"
#include "framework/cheats/debug_popup/debug_item.h"
#include "framework/navigation/popup_navigation_controller.h"
#include "scenes/cheats/cheats_popup.h"
#include "scenes/cheats/code_popup.h"
#include "scenes/cheats/debug_overlays.h"
#include "scenes/cheats/tester_parts.h"

using OrvelFramework::Cheats::CheatsManager;
using theme::At;
using theme::Hue;

namespace {

void BuildQaButton(Node& node) {
    const auto button = theme::BareButton(node, "QaButton", At::Sized(54, 54), "Ui/round_orange");
    theme::Text(button.face, "Label", theme::Plain("QA"), At::Fill({4, 2, 4, 8}), theme::Font::Outlined, 20);
}

void BuildDebugItem(Node& node) {
    constexpr float kWidth = 340;
    auto& item = tester::Card(node.SetWidth(kWidth)).Add<DebugItem>();
    // The header gets 28 less than the card, 340 - 28 = 312, which leaves room at the sides.
    const tester::Header header = tester::CardHeader(tester::Line(node, "Top", 50), kWidth - 28);
    item.button = header.button;
    item.title = header.title;
    item.description = header.description;
}

void BuildDebugFunctions(Node& panel) {
    Node& row = theme::Row(panel, "DebugFunctions", At::Bottom(56, {340, tester::kLineHeight}));
    auto& functions = row.Add<DebugFunctions>();
    tester::Action(row, "ShowAd", 140, Hue::Blue, "Show ad").OnClick(functions, &DebugFunctions::ShowAd);
    tester::Action(row, "DeleteProfile", 190, Hue::Red, "Delete profile")
        .OnClick(functions, &DebugFunctions::DeleteProfile);
}

// Both lookups are dereferenced at once, so the popup must exist and have a descendant named
// "Panel".
Node& PanelOf(Node& popups, const std::string& popup) {
    return *popups.Find(popup)->FindDescendant("Panel");
}

}  // namespace

void RegisterCheatTemplates() {
    using Brasswick::CentrilizedManager::PopupNavigationController;
    // The key is the navigation path followed by the popup's name. Taking both from their
    // constants keeps it in step when either changes.
    engine::RegisterTemplate(std::string(PopupNavigationController::PopupPath) + CheatsManager::kPopupName,
                             BuildCheatsPopup);
    engine::RegisterTemplate("UI/DebugItem", BuildDebugItem);
}

Brasswick::CentrilizedManager::OrvelToolManager& BuildCheatsManager(Node& root) {
    BuildDebugOverlays(root);
    auto& manager = root.AddChild("CheatsManager").Add<CheatsManager>();
    // A name with a builder: the button itself is not made here.
    manager.templateToShow = {"Qa", BuildQaButton};
    return manager;
}

void BuildCheatEntrances(Node& popups) {
    // This one creates its own popup; the two steps after it extend popups that are already there.
    BuildCodePopup(popups);
    BuildDebugFunctions(PanelOf(popups, "PopupDebug"));
    // Across from the menu's close button.
    CheatsManager::OfRoot().UseMenu(
        theme::Group(PanelOf(popups, "PopupMenu"), "QaPlace", {{20, -12}, {}, anchor::kTopLeft}));
}
