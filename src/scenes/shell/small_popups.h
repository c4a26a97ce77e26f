#pragma once

#include "engine/prelude.h"

class PopupFreeDiskSpaceController;

// "PopupQuitGame", "PopupOfferWallExit" and "PopupOfferWallSuccess".
void BuildQuitAndOfferWallPopups(Node& popups);
// "PopupFun" and "PopupRateUS".
void BuildRatingPopups(Node& popups);
// "PopupDebug", and its button, which destroys itself unless the debug switch is on.
void BuildDebugPopup(Node& canvas, Node& popups);
// The splash's warning, hidden, under a node that covers the screen.
PopupFreeDiskSpaceController& BuildFreeDiskSpacePopup(Node& canvas);
