/*
 * Lays out the fixed places of the main scene and then lets each feature build its parts in them.
 * BuildPlaces must run first, since the MainScreen it answers holds references to the nodes it has
 * made, and the builders after it take their parents from there. The nodes themselves belong to
 * the scene's tree.
 */
#include "scenes/main/main_scene.h"

#include "engine/render/screen.h"
#include "gameplay/views/fade_over_claw.h"
#include "scenes/audio/audio_channels.h"
#include "scenes/cheats/cheats.h"
#include "scenes/common_popups.h"
#include "scenes/daily/daily.h"
#include "scenes/eggs/eggs.h"
#include "scenes/hats/hat_shelf.h"
#include "scenes/machine/machine.h"
#include "scenes/main/main_screen.h"
#include "scenes/refill/refill.h"
#include "scenes/shell/shell.h"
#include "scenes/store/store.h"
#include "scenes/theme/theme.h"
#include "scenes/video_offers/video_offers.h"
#include "scenes/worlds/world_buttons.h"

namespace {

using theme::At;

// The corner picks the side, and x is the inset from it: 4 on the left and -4 on the right both
// lead inwards.
Node& BuildRail(Node& glass, std::string name, float x, Vec2 corner) {
    // A part wider than the rail keeps to the cabinet's side.
    Node& rail = theme::Column(glass, std::move(name), {{x, -190}, {56, 300}, corner}, 8, corner);
    // The right side of an assignment runs first, so the CanvasGroup is on the rail before
    // FadeOverClaw is added.
    rail.Add<FadeOverClaw>().group = rail.Add<CanvasGroup>();
    return rail;
}

MainScreen BuildPlaces(Node& scene) {
    // The floor stays where it is on a tall screen; the glass grows upwards.
    scene.AddChild("Camera").Add<engine::Camera>(0);
    Node& background = theme::Screen(scene, "Background", theme::order::kBackground);
    theme::Picture(background, "Wall", "Ui/wall", At::Fill()).mode = Image::Mode::Cover;

    Node& canvas = theme::Screen(scene, "Canvas", theme::order::kScreen);
    Node& bottom = theme::Screen(scene, "CanvasBottomUI", theme::order::kScreen);
    // The same margins as machine_layout::kGlass, which places the claw's rail; change them
    // together.
    Node& glass = theme::Group(canvas, "Glass", At::Fill({36, 160, 36, 300}));
    // At::Top and At::Bottom measure to a part's centre: the Hud, 78 high at 39, touches the top
    // edge. The corners, 60 wide at 204 from the middle, end at 234, flush with a glass 468 wide.
    return {.scene = scene,
            .canvas = canvas,
            .hud = theme::Group(canvas, "Hud", At::Top(39, {540, 78})),
            .leftCorner = theme::Group(canvas, "LeftCorner", At::Top(120, {60, 60}, -204)),
            .rightCorner = theme::Group(canvas, "RightCorner", At::Top(120, {60, 60}, 204)),
            .glass = glass,
            .leftRail = BuildRail(glass, "LeftRail", 4, anchor::kTopLeft),
            .rightRail = BuildRail(glass, "RightRail", -4, anchor::kTopRight),
            .refill = theme::Group(canvas, "Refill", At::Bottom(230, {160, 68}, -156)),
            .slots = theme::Group(bottom, "SlotsContainer", At::Bottom(85, {540, 150})),
            .popups = theme::PopupContainer(scene),
            .overPopups = theme::Screen(scene, "OverPopups", theme::order::kOverPopups)};
}

}  // namespace

void BuildMainScene(Node& scene) {
    const MainScreen screen = BuildPlaces(scene);
    // Looks up the Background node by name, so it relies on BuildPlaces having made it.
    BuildMachine(screen);
    BuildEggs(screen);
    BuildRefillAndTutorial(screen);
    BuildPayPerPlayPopup(screen);
    BuildAudioChannels(scene);
    BuildCommonPopups(screen.popups);
    BuildShell(screen);
    BuildCheatEntrances(screen.popups);
    BuildWorldButtons(screen);
    BuildStoreOffers(screen);
    BuildHatShelf(screen);
    BuildDailyTasks(screen);
    BuildDailySpin(screen);
    BuildDailyChest(screen);
    BuildVideoOffers(screen);
}
