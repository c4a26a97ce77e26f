/*
 * Builds the popup with its two chests, one opened by a free button and one by a video button, and
 * the two buttons that lead to it, on the left rail and in the menu. BuildPopup fills the
 * controller's `normal` and `premium` with what BuildChest puts together: a button, a timer, a
 * countdown pill and an animator. How a chest looks follows from the animator's state, so whoever
 * changes the state needs to touch neither sprite nor effects. The popup has to be built first,
 * because both openers subscribe to its OnAvailability.
 */
#include "scenes/daily/daily.h"
#include "scenes/daily/daily_parts.h"
#include "scenes/rewards/prize_parts.h"
#include "scenes/shell/badge.h"
#include "scenes/shell/menu.h"
#include "screens/chest/popup_daily_chest_controller.h"
#include "services/audio/audio_manager.h"
#include "ui/widgets/timer_behaviour.h"

namespace {

using theme::At, theme::Font, theme::Hue;
using Controller = PopupDailyChestController;

// Two cards side by side take 436 of the 460 that the row has.
constexpr Vec2 kCard{218, 310};

// It fidgets while it is full, rattles when it is tapped, and then bursts open.
Animator& BuildChestPicture(Node& card, const std::string& closed) {
    Node& stage = theme::Group(card, "Stage", At::Top(112));
    Node& rays = theme::Rays(stage, At::Sized(220, 220), theme::kWhite).GetNode();
    Image& picture = theme::Picture(stage, "Chest", closed, {{0, 6}, {200, 180}});
    Node& sparkles = theme::Sparkles(stage, At::Sized(180, 160)).GetNode();
    ParticleSystem& confetti = theme::Confetti(stage, {{0, 10}});
    // The confetti waits for the "open" state below instead of flying as soon as the popup is
    // shown.
    confetti.settings.playOnEnable = false;

    Node& chest = picture.GetNode();
    // The strength is 0 until t = 0.6 and 1 at t = 0.75, so in the loop of 2 seconds the chest
    // stands still for 1.2 seconds and then shakes by up to 4 degrees.
    const auto fidget = [&chest](float t) {
        static const Curve kStrength{{0, 0}, {0.6f, 0}, {0.75f, 1}, {1, 0}};
        chest.SetScale(1).SetRotation(4 * kStrength(t) * std::sin(t * 50));
    };
    // Both the squash and the shaking grow with t: at t = 1 the chest is 1.12 wide and 0.86 tall.
    const auto rattle = [&chest](float t) {
        chest.SetScale({1 + 0.12f * t, 1 - 0.14f * t}).SetRotation(9 * t * std::sin(t * 38));
    };
    // The rotation is put back to 0 because the rattle ends tilted, at 9 * sin(38), about 2.7
    // degrees.
    const auto burst = [&chest](float t) {
        chest.SetScale(engine::Lerp(0.8f, 1.2f, Eased(Ease::OutElastic, t))).SetRotation(0);
    };
    auto& animator = stage.Add<Animator>();
    // "opening" is the one state that names a next one, so entering it is enough to reach the
    // burst half a second later.
    animator.AddState({.name = "ready", .length = 2, .loop = true, .pose = fidget})
        .AddState({.name = "opening", .length = 0.5f, .pose = rattle, .next = "open"})
        .AddState({.name = "open", .length = 0.7f, .pose = burst})
        .AddState({.name = "empty", .length = 0, .pose = [&chest](float) { chest.SetScale(0.9f).SetRotation(0); }});
    // `closed` is captured by value, since the string behind the parameter may be gone when a
    // state is entered. The rest are references to parts of the same stage.
    animator.onStateEnter.Subscribe(stage, [&, closed](const std::string& state) {
        // The open picture is found by name, as in "Rewards/chest_normal_open", so a new chest
        // needs both sprites. "empty" shows the closed one, greyed.
        picture.sprite = state == "open" ? closed + "_open" : closed;
        picture.color = state == "empty" ? Color::Hex(0xb9aecb) : theme::kWhite;
        rays.SetActive(state != "empty");
        sparkles.SetActive(state != "empty");
        if (state != "open") return;
        PlaySound("ChestOpen");
        confetti.Play();
    });
    return animator;
}

// The button and the time pill are put at the same spot at the foot of the card, so they would
// cover each other if both were shown. Each is handed over separately for the controller to
// switch.
Controller::Chest BuildChest(Controller& popup, Node& card, const std::string& picture,
                             const theme::ButtonParts& open) {
    const At foot = At::Bottom(56, open.node.Size());
    open.node.Place(foot.position, foot.size, foot.anchor);
    const theme::Amount time = TimePill(card, At::Bottom(56, {166, 44}, 4));
    // The timer hangs on the popup and not on the pill, so hiding the pill does not stop the
    // countdown.
    return {.button = open.button,
            .timer = AddCountdown(popup.GetNode(), time.label),
            .countdown = time.node,
            .animator = BuildChestPicture(card, picture)};
}

Controller& BuildPopup(Node& popups) {
    auto [popup, panel] =
        theme::Popup<Controller>(popups, Controller::kName, {.title = "magic_chest_popup_title", .size = {500, 560}});
    theme::Text(panel, "Subtitle", "magic_chest_popup_subtitle", At::Top(90, {440, 44}), Font::Heading, 26);
    theme::Text(panel, "Description", "magic_chest_popup_description", At::Bottom(72, {430, 70}), Font::Caption, 19);
    Node& cards = theme::Row(panel, "Chests", At::Top(282, {460, kCard.y}));

    Node& normal = theme::Picture(cards, "Normal", "Ui/card_rare", {.size = kCard}).GetNode();
    popup.normal = BuildChest(
        popup, normal, "Rewards/chest_normal",
        FreeButton(normal, "OpenFree", "chest_basicOpen_singleString").OnClick(popup, &Controller::NormalButton));

    Node& premium = theme::Picture(cards, "Premium", "Ui/card_legendary", {.size = kCard}).GetNode();
    popup.GoldenChest = premium;
    popup.premium = BuildChest(popup, premium, "Rewards/chest_premium",
                               theme::PillButton(premium, "OpenForVideo", "chest_basicOpen_singleString",
                                                 {.size = kRowButtonSize}, Hue::Violet, "Icons/video")
                                   .OnClick(popup, &Controller::PremiumButton));
    return popup;
}

// The chests are out of sight until the player owns enough toys.
void WireButton(const theme::ButtonParts& button, Controller& popup) {
    BadgeFor(button.node, NotifyButtons::DAILY_CHEST);
    Node& node = button.OnClick(popup, &Controller::ShowPopup).node.SetActive(false);
    // This subscription has to reach an inactive node, as it is what brings the button into sight.
    popup.OnAvailability.Subscribe(node, [&node](bool available) { node.SetActive(available); });
}

}  // namespace

void BuildDailyChest(const MainScreen& screen) {
    Controller& popup = BuildPopup(screen.popups);
    WireButton(theme::IconButton(screen.leftRail, "ChestButton", "Icons/chest", {}, Hue::Blue), popup);
    WireButton(MenuTile(screen.popups, "MenuChest", "magic_chest_popup_title", "Icons/chest", Hue::Blue), popup);
}
