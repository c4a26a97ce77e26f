#pragma once

#include "scenes/main/main_screen.h"

// The features that renew with the days. Each builds its popup, its button on the rail and its tile in the menu.
void BuildDailyTasks(const MainScreen& screen);
void BuildDailySpin(const MainScreen& screen);
void BuildDailyChest(const MainScreen& screen);
void RegisterDailyTemplates();
