#include "framework/time/base_clock.h"

#include "engine/core/run_local.h"
#include "platform/clock.h"

namespace Brasswick::TimeManager {
namespace {

using engine::DateTime;

constexpr int kFirstHourOfDay = 8;

struct Simulation {
    std::optional<DateTime> time;
};

int DayNumber(DateTime time) {
    return (time - DateTime(1899, 12, 30)).Days();
}

}  // namespace

DateTime BaseClock::Now() {
    return engine::RunLocal<Simulation>().time.value_or(CurrentTime());
}

DateTime BaseClock::CurrentTime() {
    return platform::Clock().DeviceNow().WithoutZone();
}

void BaseClock::SetSimulatedTime(DateTime time) {
    engine::RunLocal<Simulation>().time = time;
}

int BaseClock::Today() {
    return DayNumber(CurrentTime());
}

int BaseClock::Day() {
    return DayNumber(Now().AddHours(-kFirstHourOfDay));
}

}  // namespace Brasswick::TimeManager
