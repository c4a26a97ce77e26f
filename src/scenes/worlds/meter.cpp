/*
 * Builds a progress bar with a count written across its track, and puts a slider on its fill on
 * request.
 */
#include "scenes/worlds/meter.h"

// Each call adds another Slider, so call it once for a bar.
Slider& Meter::AsSlider() const {
    Slider& slider = fill.GetNode().Add<Slider>();
    slider.fill = fill;
    slider.SetEnabled(false);
    return slider;
}

Meter BuildMeter(Node& parent, const theme::At& at, Sprite fill) {
    Image& bar = theme::ProgressBar(parent, "Bar", at, std::move(fill));
    bar.fillAmount = 0;
    Node& track = *bar.GetNode().Parent();
    return {bar, theme::Text(track, "Count", {}, theme::At::Fill({8, 0, 8, 0}), theme::Font::Outlined, 19)};
}
