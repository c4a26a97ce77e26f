#pragma once

#include "scenes/theme/theme.h"

// A progress bar with its count written on it.
struct Meter {
    Image& fill;
    Label& count;

    // Lets a slider that takes no touch move the bar.
    Slider& AsSlider() const;
};

Meter BuildMeter(Node& parent, const theme::At& at, Sprite fill = "Ui/bar_fill");
