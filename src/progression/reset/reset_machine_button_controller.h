#pragma once

#include "ui/popups/popup_buttons.h"

// The refill button on the control deck.
class ResetMachineButtonController : public BasePopupButtonController {};
