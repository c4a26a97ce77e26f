/*
 * Puts the machine into the main scene: static blocks for walls, floor and stops, a grid of spawn
 * points, the rail with its trolley, and the controls. BuildMachine then hands the results to the
 * GameController: the claw's spawn point comes from BuildRail and the floor's collider from
 * BuildBounds. Which block stops what is decided by layers, not by shape, since several blocks
 * overlap.
 */
#include "scenes/machine/machine.h"

#include "gameplay/content/spawn_point_behaviour.h"
#include "gameplay/controllers/game_controller.h"
#include "gameplay/physics_layers.h"
#include "gameplay/views/debug_move_items_on_machine.h"
#include "gameplay/views/machine_in_game_controller.h"
#include "progression/machines/background_controller.h"
#include "scenes/machine/cabinet.h"
#include "scenes/machine/claw.h"
#include "scenes/machine/claw_rig.h"
#include "scenes/machine/items.h"
#include "scenes/machine/machine_controls.h"
#include "scenes/machine/machine_layout.h"
#include "scenes/machine/speech_bubble.h"
#include "scenes/theme/theme.h"

namespace {

using namespace machine_layout;
using namespace physics_layers;
using engine::BoxCollider;
using theme::At;

// So thick that nothing is ever squeezed through.
constexpr float kThickness = 2;

void SeparateLayers() {
    const auto separate = [](const char* layer, std::initializer_list<const char*> others) {
        for (const char* other : others) engine::physics::SetLayersCollide(layer, other, false);
    };
    // A moving claw passes through items, cabinet and cable end. The rail ends are left out of
    // this list, because they are what limits it sideways.
    separate(kMovingClaw, {kItem, kUsableItem, kCabinet, kCableEnd});
    // A grabbing claw ignores the rail ends instead. Items and the cable end are left out, so it
    // can touch the items and is stopped just above the floor.
    separate(kGrabbingClaw, {kCabinet, kRailEnd});
    // The stops are for the claw alone: items fall through them to the real floor and roll on to
    // the real walls.
    for (const char* stop : {kRailEnd, kCableEnd}) separate(stop, {kItem, kUsableItem});
}

// The area is in the parent's coordinates; the node goes to its centre and the box spans its full
// size.
BoxCollider& Block(Node& parent, std::string name, Rect area, const char* layer) {
    Node& node = parent.AddChild(std::move(name)).SetPosition(area.Centre());
    node.Add<engine::RigidBody>(engine::RigidBody::Settings{.type = engine::RigidBody::Type::Static});
    BoxCollider& collider = node.Add<BoxCollider>(area.Size());
    collider.SetLayer(layer);
    return collider;
}

void SideBlocks(Node& parent, const std::string& name, float innerX, const char* layer) {
    const float outerX = innerX + kThickness;
    // -1.8 - 14 = -15.8, far beneath the floor, so that items dropping through an opened floor
    // still fall between the walls.
    const float bottom = kFloorY - kShaftTopY;
    Block(parent, "Left" + name, {{-outerX, bottom}, {-innerX, kShaftTopY}}, layer).friction = 0;
    Block(parent, "Right" + name, {{innerX, bottom}, {outerX, kShaftTopY}}, layer).friction = 0;
}

// Answers the floor.
BoxCollider& BuildBounds(Node& scene) {
    constexpr float kCableEndHeight = 0.35f;  // Where her prongs touch the floor.
    SeparateLayers();
    Node& bounds = scene.AddChild("Bounds");
    SideBlocks(bounds, "Wall", kWallX, kCabinet);
    // The inner face is at 1.85 + 0.2 = 2.05, so a bumper of radius 0.2 touches it when its centre
    // is at kClawReachX.
    SideBlocks(bounds, "RailEnd", kClawReachX + kClawBumperRadius, kRailEnd);
    const Vec2 corner(-kWallX - kThickness, kFloorY - kThickness);
    // Shares its lower corner (-4.34, -3.8) with the floor, but its top is at -1.45 instead of
    // -1.8.
    Block(bounds, "CableEnd", {corner, {-corner.x, kFloorY + kCableEndHeight}}, kCableEnd);
    return Block(bounds, "Floor", {corner, {-corner.x, kFloorY}}, kCabinet);
}

// Staggered rows, so that the items rain in one after another.
void BuildSpawnPoints(Node& scene) {
    constexpr int kRows = 8;
    constexpr int kColumns = 5;
    constexpr Vec2 kSpacing{0.82f, 0.74f};
    Node& points = scene.AddChild("SpawnPoints");
    for (int row = 0; row < kRows; ++row) {
        const float stagger = row % 2 == 0 ? -0.25f : 0.25f;
        for (int column = 0; column < kColumns; ++column) {
            // Centred on the middle column, then shifted a quarter of a cell either way. The
            // outermost x is 2.25 * 0.82 = 1.845, which leaves an egg of radius 0.36 clear of the
            // wall at 2.34. The top row is at 6.7 + 7 * 0.74 = 11.88, under the shaft's top.
            const Vec2 cell(column - (kColumns - 1) / 2.0f + stagger, row);
            points.AddChild("SpawnPoint")
                .SetPosition(cell * kSpacing + Vec2(0, kLowestSpawnY))
                .Add<SpawnPointBehaviour>();
        }
    }
}

// Answers the claw's spawn point.
Node& BuildRail(Node& scene) {
    constexpr float kRailDepth = 22;
    Node& canvas = theme::Screen(scene, "Rail", kRailOrder);
    const At onRail = At::Top(kGlass.top + kRailDepth);
    ClawRig& rig = canvas.Add<ClawRig>();
    theme::Picture(canvas, "Bar", "Heroine/rail", onRail);
    rig.trolley = theme::Group(canvas, "Trolley", onRail);
    Image& cable = theme::Picture(*rig.trolley, "Cable", "Heroine/cable");
    cable.mode = Image::Mode::Tile;
    // With the pivot at the top, a change of length leaves the upper end at the trolley, and
    // tiling repeats the picture instead of stretching it.
    rig.cable = cable.GetNode().SetPivot(anchor::kTop);
    theme::Picture(*rig.trolley, "Winch", "Heroine/trolley");
    // Measured from the middle, so that the cable and the fall share a tall screen's extra height.
    rig.spawnPoint = theme::Group(canvas, "ClawSpawnPoint", {.position = {0, 168}});
    return *rig.spawnPoint;
}

}  // namespace

void BuildMachine(const MainScreen& screen) {
    Node& scene = screen.scene;
    // The node named Background must already be in the scene; BuildPlaces makes it before this
    // runs.
    theme::Group(*scene.Find("Background"), "World").Add<BackgroundController>();
    theme::Screen(scene, "Machine", kCabinetOrder).Add<MachineInGameController>();
    scene.AddChild("DebugMode").Add<DebugModeController>();
    BuildSpawnPoints(scene);
    BuildMachineControls(screen.canvas);

    GameController& game = scene.AddChild("GameController").Add<GameController>();
    game._canvas = screen.canvas.Get<Canvas>();
    game._clawSpawnPoint = BuildRail(scene);
    game._collider = BuildBounds(scene);
    // Over the side buttons, under the popups.
    game._canvasElementsContainer =
        theme::Group(screen.canvas, "CanvasElements").SetSortingOrder(theme::order::kScreen + 10);
    game._usableItemsMask = {kUsableItem};
}

void RegisterMachineTemplates() {
    RegisterCabinetTemplates();
    RegisterClawTemplates();
    RegisterItemTemplates();
    RegisterSpeechBubble();
}
