/*
 * Builds the popup with the prize wheel, the two buttons that open it, and a node with the
 * DailySpinListener. The controller gets the wheel as `rewardsSpinner`, while the pointer and the
 * confetti answer its events OnSectorPassed and OnWheelStopped, so the effects are not tied to
 * either spin button. What can stand at the foot of the popup, from the free spin to the lack of a
 * video, is built once in the same place and handed over piece by piece. The openers get no
 * reference to the popup and go through a DailySpinButtonController of their own.
 */
#include "scenes/daily/daily.h"
#include "scenes/daily/daily_parts.h"
#include "scenes/rewards/prize_parts.h"
#include "scenes/shell/badge.h"
#include "scenes/shell/menu.h"
#include "screens/spin/daily_spin_button_controller.h"
#include "screens/spin/daily_spin_listener.h"
#include "screens/spin/popup_daily_spin_controller.h"
#include "screens/spin/wheel_sector.h"
#include "ui/widgets/timer_behaviour.h"

namespace {

using theme::At, theme::Font, theme::Hue;
using Controller = PopupDailySpinController;

constexpr Vec2 kWheelSize{400, 400};

// The group is turned, not its contents, so a prize at 128 and an amount at 80 from the centre
// have the same coordinates in every sector. Sector 0 is not turned, and sector 2 is turned by -2
// * kSectorDegrees.
void BuildSector(Node& wheel, int index) {
    Node& node =
        theme::Group(wheel, "Sector" + std::to_string(index), {}).SetRotation(-index * Controller::kSectorDegrees);
    auto& sector = node.Add<WheelSector>();
    // The highlight is as large as the whole wheel and gets its direction from the group. It
    // starts hidden.
    theme::Picture(node, "Highlight", "Rewards/wheel_highlight", {.size = kWheelSize}).GetNode().SetActive(false);
    sector.picture = theme::Picture(node, "Prize", {}, {{0, 128}, {70, 70}});
    sector.amount = theme::Text(node, "Amount", {}, {{0, 80}, {56, 32}}, Font::Outlined);
}

// Every sector that passes knocks the pointer aside.
void BuildPointer(Node& stage, Controller& popup) {
    // A child of the stage, so that it stays at the wheel's top edge, 200 above the centre, while
    // the wheel turns below it.
    Node& pointer = theme::Picture(stage, "Pointer", "Rewards/wheel_pointer", {{0, kWheelSize.y / 2}}).GetNode();
    popup.OnSectorPassed.Subscribe(pointer, [&pointer] {
        // On a fast wheel the next sector can pass before the 0.3 seconds of swinging back are
        // over. The old tween has to go first, or two of them would pull at the same rotation.
        tween::KillAll(pointer);
        tween::Rotate(pointer.SetRotation(-24), 0, 0.3f).SetEase(Ease::OutBack);
    });
}

void BuildWheel(Node& panel, Controller& popup) {
    Node& stage = theme::Group(panel, "Stage", At::Top(358, kWheelSize)).SetScale(1.06f);
    theme::Rays(stage, At::Sized(500, 500));
    Node& wheel = theme::Picture(stage, "Wheel", "Rewards/wheel").GetNode();
    // The sectors are children of the wheel, so turning that one node carries all the prizes
    // along.
    for (int index = 0; index < Controller::kSectors; ++index) BuildSector(wheel, index);
    popup.rewardsSpinner = wheel;
    // The hub is on the stage too, and pulses without turning.
    Node& hub = theme::Picture(stage, "Hub", "Rewards/wheel_hub").GetNode();
    theme::Pulse(hub);
    BuildPointer(stage, popup);
    theme::Sparkles(stage, {.size = kWheelSize});

    ParticleSystem& confetti = theme::Confetti(stage, {{0, 110}});
    confetti.settings.playOnEnable = false;
    popup.OnWheelStopped.Subscribe(confetti, &ParticleSystem::Play);
}

void BuildPopup(Node& popups) {
    auto [popup, panel] = theme::Popup<Controller>(
        popups, Controller::kName,
        {.title = "dailyspin_button_title", .size = {500, 730}, .close = theme::PopupLook::Close::Toggles});
    BuildWheel(panel, popup);
    theme::Text(panel, "Description", "popup_daily_spin_description", At::Top(86, {440, 54}), Font::Body, 19);

    // Both spin buttons, the wait and the text about the missing video share this place, so they
    // overlap unless the controller shows one at a time.
    const At action = At::Bottom(82, {280, 78});
    const auto free = theme::PillButton(panel, "Spin", "spin_free_singleString", action);
    theme::Pulse(free.node, 0.03f);
    const auto video = theme::PillButton(panel, "SpinForVideo", "popup_daily_spin_watch_ad_button_price_ad", action,
                                         Hue::Violet, "Icons/video");
    popup.freeButtonGO = free.OnClick(popup, &Controller::OnSpinButtonTap).node;
    popup.adButtonGO = video.OnClick(popup, &Controller::OnSpinWithAdButtonTap).node;
    // The close button is in this list as well, so that whatever the controller does to the spin
    // buttons through it also reaches the way out.
    popup.buttonsForSpinning = {free.button, video.button, theme::CloseOf(panel)};

    Node& wait = theme::Group(panel, "NextSpin", action);
    theme::Text(wait, "Caption", "popup_daily_spin_offer_timer_description_cooldown", {{0, 28}, {400, 30}});
    popup.canvasTimerGO = wait;
    // On the popup and not on `wait`, so that the countdown goes on while `canvasTimerGO` is
    // hidden.
    popup.timer = AddCountdown(popup.GetNode(), TimePill(wait, {{0, -14}, {180, 42}}).label);
    popup.noVideoGO =
        theme::Text(panel, "NoVideo", "popup_store_no_internet_title", action, Font::Caption, 22).GetNode();
}

void WireButton(const theme::ButtonParts& button) {
    auto& opener = button.node.Add<DailySpinButtonController>();
    opener.button = button.button;
    // Has to be set before `enabledIcon`, which is the node of this same badge. The lock drawn
    // below is its counterpart for the disabled state.
    opener.nc = BadgeFor(button.node, NotifyButtons::DAILY_SPIN);
    opener.enabledIcon = opener.nc->GetNode();
    opener.disabledIcon =
        theme::Picture(button.node, "Lock", "Icons/lock", {{-12, -14}, {28, 28}, anchor::kTopRight}).GetNode();
    button.OnClick(opener, &DailySpinButtonController::OnButtonTap);
}

}  // namespace

void BuildDailySpin(const MainScreen& screen) {
    BuildPopup(screen.popups);
    WireButton(theme::IconButton(screen.leftRail, "SpinButton", "Icons/spin", {}, Hue::Pink));
    WireButton(MenuTile(screen.popups, "MenuSpin", "dailyspin_button_title", "Icons/spin", Hue::Red));
    // On a node of its own in the scene, so that the listener does not depend on the popup being
    // active.
    screen.scene.AddChild("DailySpinListener").Add<DailySpinListener>();
}
