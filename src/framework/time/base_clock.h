#pragma once

#include "engine/core/date_time.h"

namespace Brasswick::TimeManager {

// What the framework's time is built on: the device's own clock face, unless a simulated time is set.
struct BaseClock {
    static engine::DateTime Now();
    static engine::DateTime CurrentTime();  // Never simulated.
    static void SetSimulatedTime(engine::DateTime time);

    // Day numbers count from 30 December 1899.
    static int Today();
    static int Day();  // Of Now(), for a day that begins at 08:00.
};

}  // namespace Brasswick::TimeManager
