#pragma once

#include "engine/prelude.h"

class HatGachaController;
class PopupBaseController;

// The shelf's gacha page, which fills `panel`.
HatGachaController& BuildHatGacha(Node& panel);
// For a popup's row of buttons: the tickets so far, or a button that closes `popup` and goes to the gacha.
Node& BuildTicketPanel(Node& buttons, PopupBaseController& popup);
