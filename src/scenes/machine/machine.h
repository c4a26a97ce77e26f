#pragma once

#include "scenes/main/main_screen.h"

// The claw machine of the main scene: cabinet, physics, rail, controls and the game's controller.
void BuildMachine(const MainScreen& screen);

// Cabinets, claws, items, effects and the speech bubble.
void RegisterMachineTemplates();
