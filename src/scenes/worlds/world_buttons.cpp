/*
 * Puts the ways into worlds, puzzles and the collection on the main screen, as buttons on the rail
 * and corner and as tiles in the menu, and registers the templates that belong to them. A button
 * and its tile share their wiring, through one helper or one controller. Controllers whose button
 * may be hidden can sit apart from it, on the canvas or on a node of the scene. The menu's popup
 * must be built before BuildWorldButtons runs, since parts are hung on its panel.
 */
#include "scenes/worlds/world_buttons.h"

#include "progression/machines/machine_manager.h"
#include "progression/machines/world_sale.h"
#include "progression/tutorial/hide_until_tutorial_done.h"
#include "scenes/collection/collection_popups.h"
#include "scenes/puzzles/puzzle_gallery.h"
#include "scenes/shell/badge.h"
#include "scenes/shell/indicator.h"
#include "scenes/shell/menu.h"
#include "scenes/worlds/islands.h"
#include "screens/collection/collection_button_controller.h"
#include "screens/collection/main_menu_counters.h"
#include "screens/puzzles/puzzle_buttons.h"
#include "screens/special_worlds/special_world_notification.h"
#include "screens/special_worlds/time_limited_world_listener.h"
#include "screens/special_worlds/time_limited_world_selector_button_controller.h"
#include "screens/worlds/world_completed_controller.h"
#include "screens/worlds/world_selector_button_controller.h"
#include "ui/widgets/timer_behaviour.h"

namespace {

using theme::At;
using theme::Hue;

constexpr Vec2 kRailButton{56, 56};
constexpr Vec2 kSaleButton{80, kRailButton.y};
constexpr int kStickers = 2;  // Each takes one time-limited world, or removes itself.
// World 4 in the numbering of the island templates. It serves both as the machine's id and as the
// folder of the sticker's picture.
constexpr const char* kGemsWorld = "MACHINE_0004";

// So that the tutorial cannot be left halfway.
void AfterTutorial(const MainScreen& screen, Node& node) {
    // The component sits on the canvas, not on the node it hides, so it stays active while that
    // node is off. It holds a single node, so each call adds one more.
    screen.canvas.Add<HideUntilTutorialDone>().hidden = node;
}

// `tap` sets the two callers apart: the rail's button runs OnButtonTap, the menu's tile
// OnGoToWorldDirectlyTap.
void WireWorldsButton(const theme::ButtonParts& button, void (WorldSelectorButtonController::*tap)()) {
    auto& worlds = button.node.Add<WorldSelectorButtonController>();
    worlds.nc = BadgeFor(button.node, NotifyButtons::WORLD);
    button.OnClick(worlds, tap);
}

void WirePuzzleButton(const theme::ButtonParts& button) {
    auto& puzzles = button.node.Add<PuzzleButtonController>();
    puzzles.button = button.button;
    puzzles.disabled =
        theme::Picture(button.node, "Lock", "Icons/lock", {{-12, -14}, {28, 28}, anchor::kTopRight}).GetNode();
    puzzles.notifyController = BadgeFor(button.node, NotifyButtons::NEW_PUZZLE_PIECE);
    // The badge's node doubles as the `enabled` part, so notifyController must be set first.
    puzzles.enabled = puzzles.notifyController->GetNode();
    button.OnClick(puzzles, &PuzzleButtonController::OpenPopup);
}

void BuildCollectionButtons(const MainScreen& screen) {
    // One controller serves both the corner button and the menu's tile, so either toggles the same
    // content.
    auto& collection = screen.rightCorner.Add<CollectionButtonController>();
    collection.hidden =
        theme::IconButton(screen.rightCorner, "CollectionButton", "Icons/toy", At::Sized(58, 58), Hue::Green)
            .OnClick(collection, &CollectionButtonController::ToggleContent)
            .node;
    // Of the two, only the tile is given to AfterTutorial; the corner button is left to the
    // controller, which holds it as `hidden`.
    AfterTutorial(screen, MenuTile(screen.popups, "MenuCollection", "main_menu_machine_ui_collection_button",
                                   "Icons/toy", Hue::Green)
                              .OnClick(collection, &CollectionButtonController::ToggleContent)
                              .node);

    auto& completed = screen.canvas.Add<WorldCompletedController>();
    Node& trophy =
        theme::Picture(screen.canvas, "WorldCompleted", "Icons/trophy", At::Top(100, {48, 48}, 144)).GetNode();
    theme::Sparkles(trophy.SetRotation(-12), At::Sized(56, 56));
    completed.onCompletedContainer = trophy.SetActive(false);
}

// They hang on the rim of the menu's panel.
void BuildMenuCounters(Node& popups) {
    // The path is followed at once, so PopupMenu must exist by now. Centred 2 above the panel's
    // lower edge, a row 44 high reaches 20 below it. The counters take 150 + 30 + 150 = 330 of its
    // 400.
    Node& row = theme::Row(*popups.Find("PopupMenu/View/Panel"), "Totals", At::Bottom(2, {400, 44}), 30);
    auto& counters = row.Add<MainMenuCounters>();
    counters.totalToys = theme::Counter(row, "Toys", "Icons/toy", At::Sized(150, 44)).label;
    counters.totalHats = theme::Counter(row, "Hats", "Icons/hat", At::Sized(150, 44)).label;
}

Node& BuildTimeLimitedSticker(Node& rail) {
    const auto button = theme::BareButton(rail, "TimeLimitedWorld", At::Sized(kRailButton.x, 72));
    auto& sticker = button.node.Add<TimeLimitedWorldSelectorButtonController>();
    sticker.stickerContainer = theme::Group(button.face, "Sticker", At::Top(28)).SetScale(0.86f);
    // Wider than the button: 84 against 56 and moved 6 left, it reaches 20 past the left edge and
    // 8 past the right.
    Label& time = theme::Pill(button.face, "Time", {}, At::Bottom(10, {84, 26}, -6));
    time.style.size = 14;
    time.style.wrap = false;
    sticker.timer = button.node.Add<TimerBehaviour>();
    sticker.timer->countdownText = time;
    return button.OnClick(sticker, &TimeLimitedWorldSelectorButtonController::OnTimeLimitedWorldButtonTap).node;
}

void BuildSaleButton(const MainScreen& screen) {
    // The caption's tag reaches out over the glass, where the longest word has room at a readable size.
    const auto button = theme::BareButton(screen.rightRail, "WorldSale", {.size = kSaleButton});
    // Its centre is half its width from the right edge, so it fills the right 56 of 80 and leaves
    // the left 24 to the tag.
    theme::Picture(button.face, "Sticker", std::string(kGemsWorld) + "/sticker",
                   {{-kRailButton.x / 2, 0}, kRailButton, anchor::kRight});
    Node& tag =
        theme::Picture(button.face, "Tag", "Ui/pill_white", At::Bottom(10, {kSaleButton.x, 22}), theme::kRed).GetNode();
    Label& caption = theme::Text(tag, "Label", "sale_general", At::Fill({3, 1, 3, 1}), theme::Font::Outlined, 16);
    caption.color = theme::kLemon;
    caption.style.wrap = false;
    // It grows from the rail's edge, so that it never pulses over the cabinet's rim.
    theme::Pulse(button.node.SetPivot(anchor::kRight).SetActive(false));

    // On a node of its own, since the button starts inactive and would take the controller with
    // it.
    auto& sale = screen.scene.AddChild("WorldSaleNotification").Add<SpecialWorldNotification>();
    // No year is tied to the sale: it lasts from month kMonth to the one after it, every year.
    sale.startTime = {.month = world_sale::kMonth, .isEveryYear = true};
    sale.endTime = {.month = world_sale::kMonth + 1, .isEveryYear = true};
    sale.notificationClicked = "WorldSaleClickedDay";
    sale.machineID = kGemsWorld;
    sale.notificationBTN = button.OnClick(sale, &SpecialWorldNotification::OnNotificationTap).node;
    // The notification waits, not just its button, so that it does not bring the button up during
    // the tutorial.
    AfterTutorial(screen, sale.GetNode());
}

void BuildPuzzleIndicator(Node& root) {
    const auto button = Indicator(root, "NewPuzzlePiece", "Icons/puzzle");
    auto& indicator = root.Add<PuzzleIndicatorButtonController>();
    indicator.nc = BadgeFor(button.node, NotifyButtons::NEW_PUZZLE_PIECE);
    button.OnClick(indicator, &PuzzleIndicatorButtonController::OnButtonTap);
}

void BuildTimeLimitedIndicator(Node& root) {
    const auto button = Indicator(root, "NewTimeLimitedWorld", "Icons/clock");
    auto& worlds = root.Add<WorldSelectorButtonController>();
    worlds.nc = BadgeFor(button.node, NotifyButtons::TIME_LIMITED_WORLD);
    button.OnClick(worlds, [&worlds] {
        // Asked at each tap, as the open worlds may have changed since the indicator was built.
        // With none open the tap does what the rail's worlds button does; otherwise it goes to the
        // first in the list.
        const Rows<Machine> open = MachineManager::Instance()->GetTimeLimitedMachines(true);
        open.empty() ? worlds.OnButtonTap() : worlds.GoToSpecificWorld(open.front()->id);
    });
}

}  // namespace

void BuildWorldButtons(const MainScreen& screen) {
    BuildCollectionButtons(screen);
    BuildMenuCounters(screen.popups);

    const auto worlds = theme::IconButton(screen.rightRail, "WorldsButton", "Icons/world", {}, Hue::Mint);
    const auto worldsTile = MenuTile(screen.popups, "MenuWorlds", "worlds_button_title", "Icons/world", Hue::Mint);
    WireWorldsButton(worlds, &WorldSelectorButtonController::OnButtonTap);
    WireWorldsButton(worldsTile, &WorldSelectorButtonController::OnGoToWorldDirectlyTap);

    const auto puzzles = theme::IconButton(screen.rightRail, "PuzzlesButton", "Icons/puzzle", {}, Hue::Orange);
    WirePuzzleButton(puzzles);
    WirePuzzleButton(MenuTile(screen.popups, "MenuPuzzles", "popup_puzzle_gallery_title", "Icons/puzzle", Hue::Orange));
    // Pointers, because a braced list cannot hold references to the nodes.
    for (Node* node : {&worlds.node, &worldsTile.node, &puzzles.node}) AfterTutorial(screen, *node);

    screen.scene.AddChild("TimeLimitedWorlds").Add<TimeLimitedWorldListener>();
    for (int i = 0; i < kStickers; ++i) AfterTutorial(screen, BuildTimeLimitedSticker(screen.rightRail));
    BuildSaleButton(screen);
}

void RegisterWorldTemplates() {
    RegisterIslandTemplates();
    RegisterCollectionTemplates();
    RegisterPuzzleTemplates();
    // The last part of each path is the name of the NotifyButtons value whose badge its builder
    // asks for.
    engine::RegisterTemplate("UI/Indicators/NEW_PUZZLE_PIECE", BuildPuzzleIndicator);
    engine::RegisterTemplate("UI/Indicators/TIME_LIMITED_WORLD", BuildTimeLimitedIndicator);
}
