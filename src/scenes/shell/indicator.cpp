/*
 * Sizes the given root itself, but pulses only the button in it, so the grid's place keeps still.
 */
#include "scenes/shell/indicator.h"

theme::ButtonParts Indicator(Node& root, std::string name, Sprite icon) {
    constexpr Vec2 kSize{56, 56};  // As the rail's own buttons.
    const auto button = theme::RoundButton(root.SetSize(kSize), std::move(name), std::move(icon), {}, theme::Hue::Gold);
    theme::Pulse(button.node);
    return button;
}
