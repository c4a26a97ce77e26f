#pragma once

#include "engine/prelude.h"

// "Stick" and "GrabButton", in the current world's colours.
void BuildMachineControls(Node& canvas);
