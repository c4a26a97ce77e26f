#pragma once

// The parts that every screen is made of. Sizes are canvas units: the screen is 540 wide, 960 to 1260 high, y up.

#include "scenes/theme/controls.h"
#include "scenes/theme/effects.h"
#include "scenes/theme/parts.h"
#include "scenes/theme/popup.h"
