#pragma once

#include "engine/prelude.h"

class NotifyController;

// A button that opens the daily tasks.
class DailyTaskController : public Component {
public:
    void PressButton();

    Ref<NotifyController> notifyController;  // Optional.
};
