#pragma once

#include "engine/prelude.h"

class NotifyController;

// A button that opens the wheel, and is locked until the player owns enough toys. Every reference is optional.
class DailySpinButtonController : public Component {
public:
    void CheckDailySpinButtonAvailability();
    void OnButtonTap();

    void OnStart() override;

    Ref<Button> button;
    Ref<Node> enabledIcon;
    Ref<Node> disabledIcon;
    Ref<NotifyController> nc;
};
