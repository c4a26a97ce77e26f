#pragma once

#include "scenes/main/main_screen.h"

// What the machine screen has of the store: its button, and the starter pack's offer.
void BuildStoreOffers(const MainScreen& screen);
void RegisterStoreTemplates();
