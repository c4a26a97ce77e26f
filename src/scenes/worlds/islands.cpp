/*
 * Registers, for each world, templates for its island, its background and the art on the island.
 * An island's root is the hub of a wheel, with all that is seen placed kWheelRadius above it, so
 * turning the root swings the island round. The land starts without its picture: ApplyShader gets
 * the world's number, and the art is registered under the path that ApplyShader gives for that
 * number.
 */
#include "scenes/worlds/islands.h"

#include "scenes/theme/theme.h"
#include "screens/worlds/apply_shader.h"
#include "screens/worlds/world_backgrounds_controller.h"
#include "screens/worlds/world_display_controller.h"
#include "ui/effects/fade_canvas_group_behaviour.h"

namespace {

using theme::At;

constexpr int kWorldCount = 5;
constexpr Vec2 kIslandSize{430, 430};

// The root is the hub; the island floats above it.
void BuildIsland(Node& root, int world) {
    root.Add<CanvasGroup>();
    root.Add<FadeCanvasGroupBehaviour>();
    auto& display = root.Add<WorldDisplayController>();
    Node& place = theme::Group(root, "Place", {{0, kWheelRadius}, kIslandSize});
    theme::Picture(place, "Glow", "Ui/glow", At::Sized(620, 620), theme::kWhite.WithAlpha(0.45f));

    // Land and padlock bob together, while glow, flash and confetti hang on `place` and keep
    // still.
    Node& floating = theme::Group(place, "Floating", {.size = kIslandSize});
    theme::Bob(floating, 7, 3.6f);
    display.landContainer = theme::Group(floating, "Land");
    display.landContainer->Add<ApplyShader>().worldID = world;
    display.padlock =
        theme::Picture(floating, "Padlock", "Icons/lock", {{0, 20}, {116, 116}}).GetNode().SetActive(false);
    theme::Pulse(*display.padlock, 0.04f, 2);

    display.flash = theme::Picture(place, "Flash", "Ui/glow", At::Sized(1500, 1500)).GetNode().SetActive(false);
    display.confetti = theme::Confetti(place, At::Sized(200, 60)).GetNode().SetActive(false);
}

void BuildBackground(Node& root, const std::string& machineId) {
    auto& background = root.Stretch().Add<WorldBackgroundItemController>();
    background.machineId = machineId;
    background.canvasGroup = root.Add<CanvasGroup>();
    // Starts invisible though active, so it shows only once the group's alpha is raised.
    background.canvasGroup->alpha = 0;
    theme::Picture(root, "Picture", machineId + "/page", At::Fill()).mode = Image::Mode::Cover;
}

}  // namespace

void RegisterIslandTemplates() {
    for (int world = 1; world <= kWorldCount; ++world) {
        // Padded to four digits: world 3 gives MACHINE_0003.
        const std::string id = fmt::format("MACHINE_{:04}", world);
        // The builders run after this pass of the loop, so they capture `world` and `id` by value.
        engine::RegisterTemplate(id + "/Island", [world](Node& root) { BuildIsland(root, world); });
        engine::RegisterTemplate(id + "/WorldBackground", [id](Node& root) { BuildBackground(root, id); });
        engine::RegisterTemplate(ApplyShader::ArtPath(world), [id](Node& root) {
            theme::Picture(root.Stretch(), "Art", id + "/island", At::Fill());
        });
    }
}
