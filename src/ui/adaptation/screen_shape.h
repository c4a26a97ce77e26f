/*
 * Sorts screens by their pixel size; a square one counts as portrait.
 */
#pragma once

#include "engine/render/screen.h"

inline bool IsLandscape(engine::Vec2 pixels = engine::screen::Pixels()) {
    return pixels.y < pixels.x;
}

inline bool IsTallScreen(engine::Vec2 pixels = engine::screen::Pixels()) {
    constexpr float kTallRatio = 1.9f;
    /* 1080 by 2340 gives about 2.17, tall; 1080 by 1920 gives about 1.78, not tall. */
    return pixels.y / pixels.x >= kTallRatio;
}
