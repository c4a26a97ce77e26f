#pragma once

#include "platform/clock.h"

namespace platform {

// Clocks that move only when told to, in the zone of their starting moment.
class SimulatedClock : public TimeSource {
public:
    explicit SimulatedClock(engine::DateTime start) : start_(start) {}

    engine::DateTime Now() const override { return engine::DateTime::FromUnixTime(start_.UnixTime() + elapsed_); }
    engine::DateTime DeviceNow() const override { return Now() + deviceShift_; }
    double RunSeconds() const override { return elapsed_.TotalSeconds(); }
    engine::TimeSpan OffsetAt(engine::TimeSpan) const override { return start_.Offset(); }

    void Advance(double seconds) { elapsed_ += engine::TimeSpan::FromSeconds(seconds); }
    // The player sets the device's clock; the other clocks do not notice.
    void ShiftDeviceClock(double seconds) { deviceShift_ += engine::TimeSpan::FromSeconds(seconds); }

private:
    engine::DateTime start_;
    engine::TimeSpan elapsed_;
    engine::TimeSpan deviceShift_;
};

}  // namespace platform
