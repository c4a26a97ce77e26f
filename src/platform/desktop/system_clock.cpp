#include "platform/desktop/system_clock.h"

#include <ctime>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/files.h"

namespace platform {
namespace {

using engine::DateTime;
using engine::TimeSpan;

constexpr long kNanosecondsPerTick = 100;

struct BootNote {
    std::string bootId;
    std::int64_t bootUnixTicks = 0;
    ENGINE_FIELDS(bootId, bootUnixTicks)
};

TimeSpan Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return TimeSpan::FromTicks(time.tv_sec * TimeSpan::kTicksPerSecond + time.tv_nsec / kNanosecondsPerTick);
}

std::optional<BootNote> ReadNote(const FileStore& files, const std::string& path) {
    try {
        return engine::FromJsonText<BootNote>(files.Read(path));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace

SystemClock::SystemClock(FileStore& files)
    : bootUnixTime_(Read(CLOCK_REALTIME) - Read(CLOCK_BOOTTIME)), upTimeAtStart_(Read(CLOCK_BOOTTIME)) {
    tzset();
    try {
        const std::string path = files.DataPath("clock.json");
        const std::string bootId = engine::Trim(files.Read("/proc/sys/kernel/random/boot_id"));
        if (const auto note = ReadNote(files, path); note && note->bootId == bootId) {
            bootUnixTime_ = TimeSpan::FromTicks(note->bootUnixTicks);
        } else {
            files.Write(path, engine::ToJsonText(BootNote{bootId, bootUnixTime_.Ticks()}));
        }
    } catch (const FileError& error) {
        engine::log::Warning("The game clock starts from the device's clock. {}", error.what());
    }
}

DateTime SystemClock::Now() const {
    return DateTime::FromUnixTime(bootUnixTime_ + Read(CLOCK_BOOTTIME));
}

DateTime SystemClock::DeviceNow() const {
    return DateTime::FromUnixTime(Read(CLOCK_REALTIME));
}

double SystemClock::RunSeconds() const {
    return (Read(CLOCK_BOOTTIME) - upTimeAtStart_).TotalSeconds();
}

TimeSpan SystemClock::OffsetAt(TimeSpan unixTime) const {
    const std::time_t seconds = unixTime.Ticks() / TimeSpan::kTicksPerSecond;
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return TimeSpan::FromTicks(parts.tm_gmtoff / 60 * TimeSpan::kTicksPerMinute);
}

}  // namespace platform
