#pragma once

#include "engine/prelude.h"

// "PopupPasscode", where players redeem their codes.
void BuildCodePopup(Node& popups);
