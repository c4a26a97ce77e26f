#pragma once

#include "scenes/main/main_screen.h"

// The ways from the machine screen and its menu to the worlds, the collection and the puzzles. Needs the menu.
void BuildWorldButtons(const MainScreen& screen);

// Islands, toys, puzzles, and the indicator icons of puzzles and time-limited worlds.
void RegisterWorldTemplates();
