#pragma once

#include "platform/clock.h"

namespace platform {

// Clocks that move only when told to, in the zone of their starting moment.
class SimulatedClock : public TimeSource {
public:
    explicit SimulatedClock(engine::DateTime start) : start(start) {}

    engine::DateTime Now() const override { return engine::DateTime::FromUnixTime(start.UnixTime() + elapsed); }
    engine::DateTime DeviceNow() const override { return Now() + deviceShift; }
    double RunSeconds() const override { return elapsed.TotalSeconds(); }
    engine::TimeSpan OffsetAt(engine::TimeSpan) const override { return start.Offset(); }

    void Advance(double seconds) { elapsed += engine::TimeSpan::FromSeconds(seconds); }
    // The player sets the device's clock; the other clocks do not notice.
    void ShiftDeviceClock(double seconds) { deviceShift += engine::TimeSpan::FromSeconds(seconds); }

private:
    engine::DateTime start;
    engine::TimeSpan elapsed;
    engine::TimeSpan deviceShift;
};

}  // namespace platform
