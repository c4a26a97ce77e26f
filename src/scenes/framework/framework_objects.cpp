/*
 * Registers the framework's resources and popup templates, and builds its long-lived objects under
 * the persistent top node. The root carries the Orvel component, with the cheats, time and popup
 * managers attached to it as they are built, and the save initializer is added before that root.
 */
#include "scenes/framework/framework_objects.h"

#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "framework/http/http_request_core.h"
#include "framework/orvel.h"
#include "framework/variables/save_manager_initializator.h"
#include "scenes/cheats/cheats.h"
#include "scenes/framework/framework_popups.h"
#include "scenes/framework/variable_definitions.h"
#include "scenes/replay/replay_tool.h"

using namespace Brasswick::CentrilizedManager;
using namespace Brasswick::OrvelFramework;
using namespace Brasswick::TimeManager;

namespace {

// Blocks are hours, and the periods follow one another from midnight.
TimeConfiguration DayCycle() {
    // The lengths must add up to a whole day: 6 + 3 + 9 + 6 = 24. Night therefore runs from 0 to
    // 6, dawn to 9, day to 18 and dusk to midnight.
    return {.dayPeriodNames = {"Night", "Dawn", "Day", "Dusk"},
            .colorByPeriod = {{eDayPeriods::Night, {theme::kNight, theme::kWhite, 6}},
                              {eDayPeriods::Dawn, {theme::kPink, theme::kInk, 3}},
                              {eDayPeriods::Day, {theme::kLemon, theme::kInk, 9}},
                              {eDayPeriods::Dusk, {theme::kViolet, theme::kWhite, 6}}}};
}

void BuildRoot(Node& node) {
    Orvel& root = node.Add<Orvel>();
    root.cheatsManager = BuildCheatsManager(node);
    root.timeManager = node.AddChild("TimeManager").Add<NTimeManager>();
    node.AddChild("HttpRequestCore").Add<Brasswick::Http::HttpRequestCore>();

    root.popUpManager = theme::Screen(node, "FrameworkPopups", kFrameworkPopupOrder).Add<PopupNavigationController>();
    // Gets a screen of its own at the same order, outside the one that holds the navigation
    // controller.
    BuildOutOfAppPopup(theme::Screen(node, "OutOfApp", kFrameworkPopupOrder));
}

}  // namespace

void RegisterFrameworkResources() {
    RegisterVariableDefinitions();
    // The asset path is the key under which the day cycle is stored.
    engine::resources::Register(NTimeManager::assetPath, DayCycle());
    RegisterFrameworkPopups();
    RegisterCheatTemplates();
}

void CreateFrameworkObjects() {
    Node& top = engine::scenes::PersistentTop();
    top.AddChild("SaveManagerInitializator").Add<SaveManagerInitializator>();
    top.BuildChild("Orvel", BuildRoot);
    top.BuildChild("ReplaySystem", BuildReplaySystem);
    top.AddChild("OrvelManager").Add<OrvelManager>();  // Last: it looks for the managers when it is created.
}
