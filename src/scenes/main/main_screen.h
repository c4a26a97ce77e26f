#pragma once

#include "engine/prelude.h"

// The places of the machine screen, into which each feature builds its parts.
struct MainScreen {
    Node& scene;        // For root nodes.
    Node& canvas;       // The whole screen, over the cabinet and under the popups.
    Node& hud;          // 540 x 78 at the top: the currency counters.
    Node& leftCorner;   // 60 x 60, left of the marquee: the menu.
    Node& rightCorner;  // 60 x 60, right of it: the collection.
    Node& glass;        // The cabinet's window, 468 x 500 or more.
    Node& leftRail;     // A column of 56 x 56 buttons down the left of the glass: spin, chest, tasks, offers.
    Node& rightRail;    // The same down its right: worlds, hats, puzzles, boosts.
    Node& refill;       // 160 x 68 on the left of the control deck.
    Node& slots;        // 540 x 150 at the bottom.
    Node& popups;
    Node& overPopups;  // The whole screen, over the popups: flying coins and toasts.
};
