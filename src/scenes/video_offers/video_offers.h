#pragma once

#include "scenes/main/main_screen.h"

// Coins for watching a video: the flying balloon, the button for when the slots are full, and the question they ask.
// Also the mark on the collection's button for when a toy has coins to give.
void BuildVideoOffers(const MainScreen& screen);
