#pragma once

struct MainScreen;

// The refill timer on the control deck with its popup, and the tutorial, which ends in the first refill.
void BuildRefillAndTutorial(const MainScreen& screen);
// The popup that charges for one drop. It needs the grab button to have been built.
void BuildPayPerPlayPopup(const MainScreen& screen);
