#pragma once

#include "engine/prelude.h"

class PopupFreeDiskSpaceController;

// The second stop of the older road: waits for the boot, then goes to the machine by way of "LoadingScene".
class SplashController : public Component {
public:
    void DismissFreeSpaceWarn() { freeSpaceWarn = false; }

    void OnStart() override { StartRoutine(WaitForBoot()); }

    Ref<Label> loadingText;
    Ref<PopupFreeDiskSpaceController> PopupFreeSpace;
    float ellipsisAnimationWaitTime = 0.15f;

private:
    Routine WaitForBoot();

    bool freeSpaceWarn = false;
};
