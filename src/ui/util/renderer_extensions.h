#pragma once

#include "engine/prelude.h"

// How much of a node's rectangle lies on the screen.
struct RendererExtensions {
    static int CountCornersVisibleFrom(const Node& node);
    static bool IsFullyVisibleFrom(const Node& node) { return CountCornersVisibleFrom(node) == 4; }
    static bool IsVisibleFrom(const Node& node) { return CountCornersVisibleFrom(node) > 0; }
};
