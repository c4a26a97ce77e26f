#pragma once

#include "ui/popups/base_popup_button_controller.h"

// The refill button on the control deck.
class ResetMachineButtonController : public BasePopupButtonController {};
