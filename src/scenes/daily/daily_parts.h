#pragma once

#include "scenes/theme/theme.h"

class TimerBehaviour;

// What the features that come and go with the clock are made of.

// A countdown on a child of its own, so that it runs for as long as `owner` is active.
TimerBehaviour& AddCountdown(Node& owner, Ref<Label> label);
// A clock beside a dark pill, whose label is for a countdown.
theme::Amount TimePill(Node& parent, const theme::At& at);

// A throbbing button for a rail of the machine screen, with a short text hung under it.
inline constexpr Vec2 kRailOfferSize{56, 72};
struct RailOffer {
    theme::ButtonParts button;
    Label& tag;
};
RailOffer OfferOnRail(Node& place, std::string name, Sprite icon, theme::Hue hue);
