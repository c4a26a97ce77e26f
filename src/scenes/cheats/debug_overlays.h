#pragma once

#include "engine/prelude.h"

// The frame-rate line and the clock bar, both hidden at first, on a canvas above every popup.
void BuildDebugOverlays(Node& parent);
