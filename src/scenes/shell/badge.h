#pragma once

#include "engine/prelude.h"
#include "ui/badges/notify_controller.h"

// Gives a button a red mark that shows while the flag is set. The button's controller calls OnClick to clear it.
NotifyController& BadgeFor(Node& button, NotifyButtons flag);
