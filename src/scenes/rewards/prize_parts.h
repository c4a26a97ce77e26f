#pragma once

#include "foundation/data/currencies.h"
#include "scenes/theme/theme.h"

class NotEnoughCoinsTextTinting;

// What the popups that give or sell something are made of.

inline constexpr Vec2 kRowButtonSize{194, 78};

// Rays and sparkles behind a prize that springs in and then floats. Answers the prize's holder, `side` across.
Node& PrizeStage(Node& panel, float down, float side, Color rays = theme::kLemon);

// A button with a caption over an icon and an amount: "Open now" over a coin and its price.
struct OfferButtonParts {
    theme::ButtonParts button;
    theme::Amount amount;

    // Colours the amount red while the player cannot pay it.
    NotEnoughCoinsTextTinting& TintedBy(Currencies currency) const;
};
OfferButtonParts OfferButton(Node& parent, std::string name, const theme::Words& caption, Sprite icon,
                             theme::Hue hue = theme::Hue::Green);

// The same with "FREE" for its amount.
theme::ButtonParts FreeButton(Node& parent, std::string name, const theme::Words& caption);

// The row along a panel's bottom, which centres the buttons that are showing.
Node& ButtonRow(Node& panel);
// The plain way out of a popup that brings good news.
Node& CollectButton(Node& parent, PopupBaseController& popup);
// A pointer that bounces over whatever lies below its node.
void BuildHintArrow(Node& node);
