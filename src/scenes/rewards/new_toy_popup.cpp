/*
 * Builds the popup that opens an egg and shows the toy from it. The parts are shared out between
 * two owners: CollectEggController gets what it fills or switches, ToyReveal gets what the reveal
 * works on, and some nodes go to both. When the controller raises OnToyShown, ToyReveal::Play
 * runs. The order of creation matters, since later siblings are drawn over earlier ones.
 */
#include "scenes/rewards/new_toy_popup.h"

#include "progression/opening/collect_egg_controller.h"
#include "progression/opening/rarity_group_controller.h"
#include "progression/opening/share_screenshot_behaviour.h"
#include "progression/opening/show_toy_modal_controller.h"
#include "progression/opening/toy_image_controller.h"
#include "scenes/rewards/prize_parts.h"
#include "scenes/rewards/toy_reveal.h"

namespace {

using theme::At, theme::Font;

constexpr Vec2 kPanelSize{456, 650};
constexpr float kTextWidth = 396;
constexpr float kStageDown = 208;
constexpr float kBurstDown = 280;
constexpr int kMostStars = 4;

// A single throw of 14 stars, fast at first and then braked by the drag. It does not play when
// enabled, because the reveal holds it in bursts and picks the moment.
ParticleSystem::Settings StarBurst() {
    return {.sprites = {"Particles/gold_star"},
            .burst = 14,
            .playOnEnable = false,
            .lifetime = {0.5f, 0.9f},
            .speed = {500, 900},
            .size = {24, 40},
            .endScale = 0.3f,
            .drag = 3.5f};
}

void BuildStage(Node& panel, CollectEggController& popup, ToyReveal& reveal) {
    // Stage holds the place in the panel and Lift sits at its origin, so Lift can be moved without
    // losing that place.
    Node& stage = theme::Group(theme::Group(panel, "Stage", At::Top(kStageDown)), "Lift", {});
    reveal.stage = stage;
    reveal.halo = theme::Group(stage, "Halo", {});
    reveal.rays = theme::Rays(*reveal.halo, At::Sized(350, 350));
    theme::Picture(*reveal.halo, "Glow", "Ui/glow", At::Sized(280, 280));
    theme::Sparkles(*reveal.halo, At::Sized(340, 280));
    theme::Picture(stage, "Shadow", "Ui/shadow", {{0, -112}, {170, 30}});

    // The shadow is left outside Floating, so it stays on the ground while the toy bobs.
    Node& floating = theme::Group(stage, "Floating", {});
    theme::Bob(floating, 5, 2.4f);
    Image& toy = theme::Picture(floating, "Toy", {}, At::Sized(232, 232));
    reveal.toy = toy.GetNode();
    popup.toyImageController = toy.GetNode().Add<ToyImageController>();
    popup.toyImageController->toyImage = toy;

    // The egg rocks on the spot where it touches its shadow.
    reveal.egg = theme::Group(stage, "Egg", {{0, -112}, {210, 210}}).SetPivot({0.5f, 0.04f});
    // The whole egg and its two halves fill the same rectangle, so swapping one for the others
    // causes no jump. Made after the toy, they cover it, and the flash in turn covers them.
    reveal.eggWhole = theme::Picture(*reveal.egg, "Whole", {}, At::Fill());
    reveal.eggBottom = theme::Picture(*reveal.egg, "Bottom", {}, At::Fill());
    reveal.eggTop = theme::Picture(*reveal.egg, "Top", {}, At::Fill());
    reveal.flash = theme::Picture(stage, "Flash", "Ui/glow", At::Sized(300, 300));
}

void BuildStars(Node& panel, CollectEggController& popup, ToyReveal& reveal) {
    Node& stars = theme::Row(panel, "Stars", At::Top(364, {kTextWidth, 52}), 2);
    for (int i = 1; i <= kMostStars; ++i) {
        theme::Picture(stars, "Star" + std::to_string(i), "Icons/star", At::Sized(52, 52));
    }
    popup.rgc = stars.Add<RarityGroupController>();
    popup.rgc->stars = reveal.stars = stars;
}

void BuildWords(Node& panel, CollectEggController& popup, ToyReveal& reveal) {
    Node& words = theme::Group(panel, "Words");
    // One group over all three texts, so that they can be faded together.
    reveal.words = words.Add<CanvasGroup>();
    auto& modal = words.Add<ShowToyModalController>();
    modal.title = theme::Text(words, "Name", {}, At::Top(416, {kTextWidth, 46}), Font::Heading, 34);
    popup.worldName = theme::Text(words, "World", {}, At::Top(450, {kTextWidth, 24}), Font::Caption, 16);
    popup.worldName->color = theme::kViolet;
    modal.description = theme::Text(words, "Description", {}, At::Top(499, {kTextWidth, 72}), Font::Caption, 20);
    popup.modalContainer = modal;
}

// The button stays hidden for as long as the game has no service to share through.
void BuildSharing(Node& panel, CollectEggController& popup) {
    auto& share = popup.GetNode().Add<ShareScreenshotBehaviour>();
    popup.screenShotButton = share.screenShotButton =
        theme::IconButton(panel, "Share", "Icons/share", At::Bottom(72, {}, 160))
            .OnClick(share, &ShareScreenshotBehaviour::OnShareButtonTap)
            .node.SetActive(false);
    // Hidden at first; the popup and the sharing component hold the same node, so either can
    // switch it.
    popup.Overlay = share.photobombOverlay =
        theme::Picture(panel, "Photobomb", "Heroine/pose_wink", At::Top(300, {}, 160)).GetNode().SetActive(false);
}

}  // namespace

void BuildNewToyPopup(Node& popups) {
    auto [popup, panel] = theme::Popup<CollectEggController>(
        popups, CollectEggController::kName,
        {.title = "popup_powerup_guaranteed", .size = kPanelSize, .queueable = true, .darkness = 0.8f});
    panel.SetY(-44);  // Clear of the task toast, which opening an egg often brings.
    auto& reveal = panel.Add<ToyReveal>();
    popup.OnToyShown.Subscribe(reveal, &ToyReveal::Play);

    // The overlay lies beside the panel, not inside it, so these rays spread 1300 across behind
    // the panel and do not move with it.
    reveal.backdropRays = theme::Rays(*panel.Parent()->Find("Overlay"), {{0, 100}, {1300, 1300}});
    BuildStage(panel, popup, reveal);
    BuildStars(panel, popup, reveal);
    BuildWords(panel, popup, reveal);
    reveal.button = CollectButton(ButtonRow(panel), popup);
    BuildSharing(panel, popup);

    // The rays pass behind the ribbon, and the confetti in front of it.
    panel.Find("Stage")->SetAsFirstSibling();
    ParticleSystem& confetti = theme::Confetti(panel, At::Top(kBurstDown, {120, 60}));
    // Left on, it would burst as soon as the popup is enabled, ahead of the reveal.
    confetti.settings.playOnEnable = false;
    confetti.settings.burst = 90;
    reveal.bursts = {confetti, theme::Group(panel, "StarBurst", At::Top(kBurstDown)).Add<ParticleSystem>(StarBurst())};
}
