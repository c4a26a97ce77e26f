/*
 * Builds the small parts that the daily features share: a countdown, a pill for it to write in,
 * and an offer for the rail.
 */
#include "scenes/daily/daily_parts.h"

#include "ui/widgets/timer_behaviour.h"

using theme::At;

// The label may sit in another branch of the scene, even in a group that is hidden while the timer
// runs.
TimerBehaviour& AddCountdown(Node& owner, Ref<Label> label) {
    auto& timer = owner.AddChild("Countdown").Add<TimerBehaviour>();
    timer.countdownText = label;
    return timer;
}

theme::Amount TimePill(Node& parent, const At& at) {
    const theme::Amount pill = theme::Counter(parent, "TimeLeft", "Icons/clock", at);
    pill.label.style.size = 21;
    return pill;
}

RailOffer OfferOnRail(Node& place, std::string name, Sprite icon, theme::Hue hue) {
    const auto button = theme::RoundButton(place, std::move(name), std::move(icon), At::Top(28, {56, 56}), hue);
    theme::Pulse(button.node);
    Label& tag = theme::Pill(place, "Tag", {}, At::Bottom(10, {74, 24}, 4));
    tag.GetNode().Stretch({4, 1, 4, 1});
    tag.style.size = 14;
    // Without wrapping, a short text stays on one line in the low pill.
    tag.style.wrap = false;
    return {button, tag};
}
