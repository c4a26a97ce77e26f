/*
 * Builds the gacha page and the ticket panel that leads to it. The builders create the nodes and
 * hand references to them to HatGachaController, FreeSpinController, TicketsShowController and
 * TicketsController, which run them afterwards. The stage carries two separate animators, one for
 * the glow and one for the machine, and their state lengths come from the same two constants so
 * that they can run side by side. The page starts inactive and both animators start disabled, so
 * nothing moves until other code turns them on.
 */
#include "scenes/hats/hat_gacha.h"

#include "scenes/rewards/prize_parts.h"
#include "screens/hats/hat_gacha_controller.h"
#include "screens/hats/tickets.h"
#include "services/audio/audio_manager.h"
#include "ui/widgets/not_enough_coins_text_tinting.h"

namespace {

using theme::At, theme::Font, theme::Hue;

constexpr int kTicketPlaces = 5;
constexpr float kCrankSeconds = 1.3f;
constexpr float kDropSeconds = 1.2f;
constexpr Vec2 kCrank{0, -86};
constexpr Vec2 kChute{0, -166};

// A row of empty places, which the player's tickets cover one by one.
Node& BuildTicketMeter(Node& parent, const At& at) {
    Node& meter = theme::Well(parent, "Tickets", at);
    // Square places, limited by the height or by a fifth of the width less 16, whichever is
    // smaller. The gacha's meter of 250 by 52 gives min(52, 46.8) = 46.8.
    const float side = std::min(at.size.y, (at.size.x - 16) / kTicketPlaces);
    Node& places = theme::Group(meter, "Places");
    Node& held = theme::Group(meter, "Held");
    for (int index = 0; index < kTicketPlaces; ++index) {
        // Centres the row: the indices 0 to 4 become -2 to 2 sides, so with a side of 46.8 the
        // places run from -93.6 to 93.6.
        const At place{{(index - (kTicketPlaces - 1) / 2.0f) * side, 0}, Vec2(side)};
        theme::Picture(places, "Place", "Icons/ticket", place, theme::kMuted.WithAlpha(0.3f)).look =
            engine::Look::Silhouette;
        theme::Picture(held, "Ticket", "Icons/ticket", place);
    }
    // The controller gets the held tickets alone; the faded silhouettes are in a group of their
    // own and stay as they are.
    meter.Add<TicketsShowController>().ticketGroup = held;
    return meter;
}

// The crank turns and the machine shudders; then a capsule drops out of the chute and flies at the player.
Animator& BuildMachine(Node& stage) {
    Node& machine = theme::Picture(stage, "Machine", "Rewards/gacha").GetNode();
    Node& crank = theme::Picture(machine, "Crank", "Rewards/gacha_crank", {kCrank}).GetNode();
    // A child of the stage and not of the machine, so the machine's shudder does not shake it.
    Node& capsule = theme::Picture(stage, "Capsule", "Machine_0001/egg_legendary", {kChute}).GetNode().SetActive(false);
    ParticleSystem& confetti = theme::Confetti(stage, {kChute});
    confetti.settings.playOnEnable = false;

    // The second sine is zero at both ends of the state, so the shudder fades in and out, and the
    // machine stands straight when the next state begins.
    const auto turn = [&machine, &crank](float t) {
        const float shudder = std::sin(t * 44) * std::sin(t * engine::kPi);
        // Two whole turns, so the crank ends at the angle where it began and does not jump on the
        // way back to idle.
        crank.SetRotation(-720 * Eased(Ease::InOutSine, t));
        machine.SetRotation(2.5f * shudder).SetScale({1 + 0.02f * shudder, 1 - 0.02f * shudder});
    };
    const auto drop = [&capsule](float t) {
        // Times are shares of kDropSeconds. The capsule sinks from -158 to -188 by 0.35 (0.42 s),
        // then rises to 10 by 0.8 (0.96 s) while it grows to more than twice its size.
        static const Curve kHeight{
            {0, kChute.y + 8}, {0.35f, kChute.y - 22, Ease::OutBounce}, {0.8f, 10, Ease::OutBack}};
        static const Curve kSize{{0, 0.3f}, {0.35f, 0.9f}, {0.8f, 2.4f, Ease::OutBack}, {1, 2.6f}};
        capsule.SetY(kHeight(t)).SetScale(kSize(t)).SetRotation(14 * std::sin(t * 24));
    };
    auto& animator = machine.Add<Animator>();
    animator.AddState({.name = "idle", .pose = [turn](float) { turn(0); }})
        .AddState({.name = "openingdoor", .length = kCrankSeconds, .pose = turn, .next = "drop"})
        .AddState({.name = "drop", .length = kDropSeconds, .pose = drop});
    // The states are matched by name, here and in `next`, so a renamed state has to change in each
    // place. Entering a state other than "drop" hides the capsule again, which also clears it away
    // before the next spin.
    animator.onStateEnter.Subscribe(machine, [&capsule, &confetti](const std::string& state) {
        capsule.SetActive(state == "drop");
        if (state == "openingdoor") PlaySound("HatGachaCrank");
        if (state != "drop") return;
        PlaySound("HatGachaFanfare");
        confetti.Play();
    });
    animator.SetEnabled(false);
    return animator;
}

// Rays behind the machine that swell to 1.6 times their size and turn by 240 degrees. Squaring the
// time makes them start slowly: halfway through they are at 1.15 and 60 degrees. The state lasts
// as long as crank and drop together, 2.5 seconds, so the glow peaks as the drop ends if both
// animators start at once.
Animator& BuildGlow(Node& stage) {
    Node& glow = theme::Group(stage, "Glow", {{0, 40}});
    theme::Rays(glow, At::Sized(400, 400));
    const auto swell = [&glow](float t) { glow.SetScale(1 + 0.6f * t * t).SetRotation(-240 * t * t); };
    auto& animator = glow.Add<Animator>();
    animator.AddState({.name = "idle", .pose = [swell](float) { swell(0); }})
        .AddState({.name = "dooropen", .length = kCrankSeconds + kDropSeconds, .pose = swell})
        .SetEnabled(false);
    return animator;
}

void BuildOffers(Node& page, HatGachaController& gacha) {
    Node& offers = theme::Group(page, "Offers");
    gacha.offers = offers;
    Node& meter = BuildTicketMeter(offers, At::Top(618, {250, 52}));
    Node& buttons = theme::Row(offers, "Buttons", At::Top(692, {460, kRowButtonSize.y}), 14);

    const OfferButtonParts gems = OfferButton(buttons, "SpinForGems", "hat_machine_gems_spin", "Icons/gem");
    // OnClick hands the button's parts back, so wiring the handler and keeping the button take one
    // line.
    gacha.GemButton = gems.button.OnClick(gacha, &HatGachaController::SpinForAHatWithGems).button;
    gacha.priceInGems = gems.amount.label;
    gacha.notEnoughCurrencyTinter = gems.TintedBy(Currencies::GEM);

    const OfferButtonParts tickets =
        OfferButton(buttons, "SpinForTickets", "hat_machine_tickets_free_spin_indicator", "Icons/ticket", Hue::Pink);
    gacha.TicketButton = tickets.button.OnClick(gacha, &HatGachaController::SpinForAHatWithTickets).button;
    gacha.priceInTickets = tickets.amount.label;

    // Shares the ticket button with the gacha controller, so two components hold references to
    // that one node.
    auto& freeSpin = offers.Add<FreeSpinController>();
    freeSpin.BuyWithTicketsButton = tickets.button.node;
    freeSpin.freeSpinTick = theme::Picture(meter, "Tick", "Icons/check", {{6, 0}, {44, 44}, anchor::kRight}).GetNode();
}

}  // namespace

// The glow is built before the machine, so it lies behind it. The controller sits on the page that
// it runs, and that page is inactive when it is returned.
HatGachaController& BuildHatGacha(Node& panel) {
    Node& page = theme::Group(panel, "Gacha").SetActive(false);
    auto& gacha = page.Add<HatGachaController>();
    Node& stage = theme::Group(page, "Stage", At::Top(372));
    gacha.glowAnimator = BuildGlow(stage);
    gacha.gachaDoorAnimator = BuildMachine(stage);
    theme::Sparkles(stage, {{0, 50}, {380, 300}});
    theme::Text(page, "Title", "popup_hat_selector_machine_title", At::Top(88, {440, 40}), Font::Heading);
    theme::Text(page, "Subtitle", "popup_hat_selector_machine_subtitle", At::Top(126, {440, 32}), Font::Caption, 20);
    BuildOffers(page, gacha);

    // Takes up the same part of the page as the offers, so only one of `offers` and `GotEmAllGO`
    // should be active at a time.
    Node& soldOut = theme::Picture(page, "SoldOut", "Ui/sign", At::Top(656, {420, 140})).GetNode();
    theme::Text(soldOut, "Title", "popup_hat_selector_gotemall_title", {{0, 24}, {360, 40}}, Font::Heading);
    theme::Text(soldOut, "Text", "popup_hat_selector_gotemall_subtitle", {{0, -24}, {370, 54}}, Font::Caption);
    gacha.GotEmAllGO = soldOut;
    return gacha;
}

Node& BuildTicketPanel(Node& buttons, PopupBaseController& popup) {
    Node& place = theme::Group(buttons, "TicketPanel", {.size = kRowButtonSize});
    auto& panel = place.Add<TicketsController>();
    panel.TicketGroupTransform = BuildTicketMeter(place, At::Sized(kRowButtonSize.x, 60));
    // One tap has two handlers: the panel's leads to the gacha, and the popup's closes the popup
    // that holds this row.
    panel.GoSpinGachaMachineButton =
        theme::PillButton(place, "GoToHats", "popup_ingamecurrency_tickets_goto", {.size = kRowButtonSize}, Hue::Violet)
            .OnClick(panel, &TicketsController::GoToHatMachineGacha)
            .OnClick(popup, &PopupBaseController::HidePopup)
            .node;
    return place;
}
