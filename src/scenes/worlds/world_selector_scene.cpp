/*
 * Puts the scene together from canvases stacked by order, and ties their controllers to each
 * other. The screen is given the wheel, the backgrounds, the heroine and the collection, and the
 * wheel is given the screen in return. One height for the islands feeds the wheel, the arrows and
 * the heroine, so that they stay aligned. The heroine's flight into the machine is a pose computed
 * from the time, not a stored clip.
 */
#include "scenes/worlds/world_selector_scene.h"

#include "engine/render/screen.h"
#include "gameplay/controllers/game_mimic_controller.h"
#include "progression/machines/popup_world_locked_controller.h"
#include "scenes/audio/audio_channels.h"
#include "scenes/common_popups.h"
#include "scenes/shell/hud.h"
#include "scenes/theme/theme.h"
#include "scenes/worlds/islands.h"
#include "scenes/worlds/swipes.h"
#include "scenes/worlds/world_select_screen.h"
#include "screens/collection/popup_collection_content_controller.h"
#include "screens/worlds/world_backgrounds_controller.h"
#include "screens/worlds/world_tumblett_controller.h"
#include "ui/widgets/live_price.h"
#include "ui/widgets/not_enough_coins_text_tinting.h"

namespace {

using theme::At;

constexpr float kIslandsY = 46;
// Below the heroine's canvas, which uses kWorld itself, so that she is drawn in front of the
// islands.
constexpr int kIslandsOrder = theme::order::kWorld - 50;

// She hangs beside the island, and swoops into the machine on it.
WorldTumblettController& BuildHeroine(Node& scene) {
    constexpr Vec2 kStance{206, kIslandsY + 190};
    constexpr Vec2 kMachineGlass{0, kIslandsY + 60};
    constexpr Vec2 kPinnedAboveSpawnPoint{0, 1.5f};  // Where the claw holds herself in this scene.
    constexpr float kScale = 0.78f;
    Node& canvas = theme::Screen(scene, "Heroine", theme::order::kWorld);
    auto& heroine = canvas.Add<WorldTumblettController>();
    // In world units: the x of her stance is converted from canvas units, whereas the height is
    // already written in world units.
    heroine.outOfViewPosition = {kStance.x / engine::kUnitsPerWorldUnit, 7.6f};
    heroine.currentTumblettView = theme::Group(canvas, "View", {.position = kStance});
    // Lies where the swoop ends, and stays hidden until she gets there.
    heroine.tinyTumblettContainer = theme::Group(canvas, "Arrival", {.position = kMachineGlass}).SetActive(false);
    theme::Sparkles(*heroine.tinyTumblettContainer, At::Sized(170, 190)).settings.rate = 60;

    // The bobbing moves this node and the swoop moves the figure below it, so the two motions add
    // up instead of overwriting each other.
    Node& hanging = theme::Group(*heroine.currentTumblettView, "Hanging", {});
    theme::Bob(hanging, 5, 2.6f);
    Image& cable = theme::Picture(hanging, "Cable", "Heroine/cable", At::Sized(10, 640));
    cable.mode = Image::Mode::Tile;
    // With its pivot at the lower end, the cable reaches upwards from the figure instead of
    // running through it.
    cable.GetNode().SetPivot(anchor::kBottom);
    Node& figure = theme::Group(hanging, "Figure", {});

    // Poses her for a moment t between 0 and 1. The way is (0, 106) - (206, 236) = (-206, -130).
    // At 0.2 she has drawn back by -0.06 of it, about (12, 8), and the hop of -14 takes her to
    // about (12, -6). At 0.9 she is over the glass at scale 0.3, and by 1 she has shrunk to 0.01.
    // The lambda outlives this function, but what it refers to belongs to the scene's nodes, and
    // the way is copied.
    const auto swoop = [&figure, &cable, way = kMachineGlass - kStance](float t) {
        static const Curve across{{0, 0}, {0.2f, -0.06f}, {0.9f, 1}};
        static const Curve hop{{0, 0}, {0.2f, -14}, {0.5f, 90}, {0.9f, 0}};
        static const Curve size{{0, 1}, {0.4f, 1.15f}, {0.9f, 0.3f}, {1, 0.01f}};
        static const Curve lean{{0, 0}, {0.2f, -10}, {0.55f, 22}, {0.9f, 0}};
        figure.SetPosition(way * across(t) + Vec2(0, hop(t))).SetScale(size(t)).SetRotation(lean(t));
        // Pulls the cable up by its own length of 640, slowly at first: 160 at half time, 640 at
        // the end.
        cable.GetNode().SetY(cable.GetNode().Size().y * t * t);
    };
    heroine.currentTumblettAnimator = figure.Add<Animator>().AddState(
        {.name = "Walk", .length = WorldTumblettController::kWalkSeconds, .pose = swoop});
    // Off until the controller wants the flight, so that she does not set out as soon as the scene
    // opens.
    heroine.currentTumblettAnimator->SetEnabled(false);

    auto& mimic = scene.AddChild("GameMimicController").Add<GameMimicController>();
    mimic._canvas = canvas.Get<Canvas>();
    // Turns canvas units into world units for what hangs below, with her size included. As a child
    // of the figure it also follows the swoop, its shrinking and its tilt.
    Node& inWorldUnits = figure.AddChild("WorldUnits").SetScale(kScale * engine::kUnitsPerWorldUnit);
    // The minus sign cancels the offset at which she is pinned, which brings her back onto the
    // figure.
    mimic._clawSpawnPoint = inWorldUnits.AddChild("ClawSpawnPoint").SetPosition(-kPinnedAboveSpawnPoint);
    return heroine;
}

void BuildWorldLockedPopup(Node& popups) {
    auto [popup, panel] = theme::Popup<PopupWorldLockedController>(
        popups, PopupWorldLockedController::kName, {.title = "popup_world_locked_title", .size = {460, 600}});
    const At picture = At::Top(176, {230, 230});
    theme::Rays(panel, At::Top(176, {270, 270}));
    // Has no sprite yet, as it depends on the world that is locked.
    popup.island = theme::Picture(panel, "Island", {}, picture);
    theme::Picture(panel, "Padlock", "Icons/lock", At::Top(250, {72, 72}, 86));
    popup.description = theme::Text(panel, "Description", {}, At::Top(372, {400, 140}), theme::Font::Body, 22);

    // This button and the buy button below take almost the same place at the bottom, as
    // alternatives for the controller to switch.
    popup.gotchaButton =
        theme::PillButton(panel, "Gotcha", "popup_world_locked_ok_button", At::Bottom(84), theme::Hue::Blue)
            .OnClick(popup, &PopupWorldLockedController::HidePopup)
            .node;
    const auto buy = theme::BareButton(panel, "Buy", At::Bottom(92, {280, 98}), theme::ButtonSprite(theme::Hue::Green))
                         .OnClick(popup, &PopupWorldLockedController::UnlockWorld);
    theme::Text(buy.face, "Title", "popup_world_locked_button_buy_title_text", At::Top(26, {250, 32}),
                theme::Font::Outlined);
    Label& price = theme::PriceTag(buy.face, "Price", "Icons/gem", At::Top(62, {240, 38})).label;
    popup.buyWithGemsButton = buy.node;
    popup.buyButtonText = price;
    // Sits on the price label's own node, the same label that the popup writes the price to.
    popup.notEnoughGemsController = price.GetNode().Add<NotEnoughCoinsTextTinting>();
    popup.worldCost = panel.Add<LivePrice>();  // On the panel: the buy button may come or go with the terms.
}

}  // namespace

void BuildWorldSelectorScene(Node& scene) {
    BuildAudioChannels(scene);
    Node& backgrounds = theme::Screen(scene, "Backgrounds", theme::order::kBackground);
    theme::Picture(backgrounds, "Dusk", Sprite::White(), At::Fill(), theme::kViolet);
    Node& islands = theme::Screen(scene, "Islands", kIslandsOrder);
    // The wheel turns about a point one radius below the islands' height, which puts the top of
    // its rim exactly at kIslandsY.
    auto& wheel =
        theme::Group(islands, "Wheel", {.position = {0, kIslandsY - kWheelRadius}}).Add<WorldsContainerController>();
    wheel.swipeDetectorController = AddSwipeDetector(islands);

    Node& canvas = theme::Screen(scene, "CanvasBottom", theme::order::kScreen);
    WorldSelectMachineController& screen = BuildWorldSelectScreen(canvas, kIslandsY);
    screen.worldsContainerController = wheel;
    screen.worldBackgroundsController = backgrounds.Add<WorldBackgroundsController>();
    screen.worldTumblettController = BuildHeroine(scene);
    // The link back: wheel and screen need each other, so it can be closed only after both exist.
    wheel.worldSelectMachineController = screen;

    // The HUD gets a place on the screen's canvas and a second canvas above the popups.
    Node& popups = theme::PopupContainer(scene);
    BuildCurrencyHud(theme::Group(canvas, "Hud", At::Top(39, {540, 78})),
                     theme::Screen(scene, "OverPopups", theme::order::kOverPopups));
    BuildCommonPopups(popups);
    BuildWorldLockedPopup(popups);
    // Searches the popups that exist by now, so it must stay after the calls that build them.
    screen.collectionContentController = popups.GetInChildren<PopupCollectionContentController>();
}
