#include "framework/time/time_configuration.h"

#include <array>

namespace Brasswick::TimeManager {

std::string_view NameOf(eDayPeriods period) {
    static constexpr std::array kNames{"none", "Dawn", "Day", "Dusk", "Night"};
    return kNames.at(static_cast<std::size_t>(period));
}

int TimeConfiguration::GetBlocksPerPeriod(eDayPeriods period) const {
    const TimeManagementUI* entry = colorByPeriod.Find(period);
    return entry ? entry->blocksOnDay : 0;
}

eDayPeriods TimeConfiguration::GetPeriobByBlockIndex(int index) const {
    const std::vector<TimeManagementUI> blocks = GetArrangedTimeDay();
    if (index < 0 || index > dayDuration || index >= std::ssize(blocks)) return eDayPeriods::none;
    return blocks[index].ownerPeriod;
}

std::vector<TimeManagementUI> TimeConfiguration::GetArrangedTimeDay() const {
    static constexpr TimeManagementUI kFiller{.textColor = {0.5f, 0.5f, 0.5f, 1}};
    std::vector<TimeManagementUI> blocks;
    for (auto [period, entry] : colorByPeriod) {
        entry.ownerPeriod = period;
        blocks.insert(blocks.end(), std::max(entry.blocksOnDay, 0), entry);
    }
    if (std::ssize(blocks) < dayDuration) blocks.resize(dayDuration, kFiller);
    return blocks;
}

int TimeConfiguration::GetCurrentTimePeriod(engine::DateTime referenceTime) const {
    const double minutes = (referenceTime - engine::DateTime(2000, 1, 1)).TotalMinutes();
    const auto block = static_cast<std::int64_t>(minutes / std::max(hourDurationInMinutes, 1));
    return static_cast<int>(dayDuration == 0 ? block : block % dayDuration);
}

}  // namespace Brasswick::TimeManager
