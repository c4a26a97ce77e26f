#pragma once

#include <string>

#include "scenes/theme/theme.h"

// The layout that the small popups share: a picture over a few lines of text over one or two buttons.
namespace question {

inline constexpr Vec2 kPanelSize{470, 500};

// Answers the label of the text.
Label& Body(Node& panel, Sprite picture, const theme::Words& words);
theme::ButtonParts LeftButton(Node& panel, std::string name, const theme::Words& words,
                              theme::Hue hue = theme::Hue::Blue);
theme::ButtonParts RightButton(Node& panel, std::string name, const theme::Words& words,
                               theme::Hue hue = theme::Hue::Green);
theme::ButtonParts OnlyButton(Node& panel, std::string name, const theme::Words& words);

// For a question outside the popup registry: a hidden child "Popup" of `owner` that dims the screen. Answers its panel.
Node& HiddenPanel(Node& owner, const theme::Words& title);

}  // namespace question
