#pragma once

#include "engine/prelude.h"

// Announces the wheel when it unlocks, and each new day's spin.
class DailySpinListener : public Component {
public:
    void NewSpinAvailable();
    void CheckDailySpinButtonAvailability();

    void OnStart() override { StartRoutine(CheckDailySpinAvailability()); }

    Event<> OnNewDailySpinAvailable;

private:
    Routine CheckDailySpinAvailability();
};
