#pragma once

#include "scenes/main/main_screen.h"

// What frames the machine: counters, menu, indicator icons, toasts, settings, the tutorial and the small popups.
void BuildShell(const MainScreen& screen);
