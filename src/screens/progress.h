#pragma once

#include <string>

#include "engine/prelude.h"
#include "engine/widgets/slider.h"

// So many out of so many, as counts and bars show it.
struct Progress {
    int current = 0;
    int total = 0;

    std::string Text() const { return fmt::format("{}/{}", current, total); }
    float Share() const { return total > 0 ? engine::Clamp01(static_cast<float>(current) / total) : 0; }
};

// Moves a bar, in place of any move that it is making.
inline Tween SlideTo(Slider& bar, float value, float seconds) {
    tween::KillAll(bar);
    return tween::Value(bar, bar.Value(), value, seconds, [&bar](float now) { bar.SetValue(now); });
}
