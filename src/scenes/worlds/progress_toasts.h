#pragma once

#include "screens/toasts/floating_notify_tasks_behaviour.h"
#include "screens/toasts/floating_notify_worlds_behaviour.h"

// The two progress toasts, hidden, at the top of `parent`. Each dismisses itself some time after it is activated.
FloatingNotifyTasksBehaviour& BuildTaskToast(Node& parent);
FloatingNotifyWorldsBehaviour& BuildWorldToast(Node& parent);
