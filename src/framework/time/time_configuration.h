#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"

namespace Brasswick::TimeManager {

enum class eDayPeriods { none, Dawn, Day, Dusk, Night };

std::string_view NameOf(eDayPeriods period);

struct TimeManagementUI {
    engine::Color periodColor = engine::Color::White();
    engine::Color textColor = engine::Color::Black();
    int blocksOnDay = 1;
    eDayPeriods ownerPeriod = eDayPeriods::none;
};

using TimeManagementUIDictionary = engine::OrderedMap<eDayPeriods, TimeManagementUI>;

// Divides the day into blocks, and the blocks into periods, in the order of `colorByPeriod`.
struct TimeConfiguration {
    const std::vector<std::string>& DayPeriodNames() const { return dayPeriodNames; }
    int blockDuration() const { return minuteDuration * hourDurationInMinutes; }
    int dayLenght() const { return dayDuration; }

    int GetBlocksPerPeriod(eDayPeriods period) const;
    eDayPeriods GetPeriobByBlockIndex(int index) const;
    // An entry for each block; grey ones fill what the periods leave of the day.
    std::vector<TimeManagementUI> GetArrangedTimeDay() const;
    // The index of the block that a time falls in.
    int GetCurrentTimePeriod(engine::DateTime referenceTime) const;

    int minuteDuration = 60;
    int hourDurationInMinutes = 60;
    int dayDuration = 24;  // In blocks.
    std::vector<std::string> dayPeriodNames{"Day", "Night"};
    TimeManagementUIDictionary colorByPeriod;
};

}  // namespace Brasswick::TimeManager
