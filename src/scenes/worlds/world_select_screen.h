#pragma once

#include "screens/worlds/world_select_machine_controller.h"

// The sign, arrows, dots, progress cards and buttons of the world select. The caller wires the wheel, the backgrounds,
// the heroine and the collection. The islands' middle is `islandsY` above that of the screen.
WorldSelectMachineController& BuildWorldSelectScreen(Node& canvas, float islandsY);
