#pragma once

#include "scenes/main/main_screen.h"

// The hat shelf with its gacha, the question before a purchase, and the buttons that lead there.
void BuildHatShelf(const MainScreen& screen);
