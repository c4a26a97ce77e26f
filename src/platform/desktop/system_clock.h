#pragma once

#include "platform/clock.h"

namespace platform {

class FileStore;

// The real clocks. The game clock is the time since boot plus the moment of that boot, which is noted at the first
// start after each boot and kept in the data folder.
class SystemClock : public TimeSource {
public:
    explicit SystemClock(FileStore& files);

    engine::DateTime Now() const override;
    engine::DateTime DeviceNow() const override;
    double RunSeconds() const override;
    engine::TimeSpan OffsetAt(engine::TimeSpan unixTime) const override;

private:
    engine::TimeSpan bootUnixTime_;
    engine::TimeSpan upTimeAtStart_;
};

}  // namespace platform
