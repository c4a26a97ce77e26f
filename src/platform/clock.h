#pragma once

#include "engine/core/date_time.h"
#include "platform/device.h"

namespace platform {

// The clocks, and the zone that local times are in.
class TimeSource : public Service, public engine::LocalZone {
public:
    // The game clock: local time that does not move when the player sets the device's clock. Game timers read this.
    virtual engine::DateTime Now() const = 0;
    // What the device's own clock shows.
    virtual engine::DateTime DeviceNow() const = 0;
    // Seconds since the application started. Never goes back.
    virtual double RunSeconds() const = 0;

    engine::TimeSpan UtcOffset() const { return DeviceNow().Offset(); }
};

inline TimeSource& Clock() {
    return Get<TimeSource>();
}

}  // namespace platform
