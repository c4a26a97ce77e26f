/*
 * Turns counts of units, and text, into spans of whole ticks, and writes spans back as text. Parse
 * checks the parts and then sums spans made by FromUnits, where rounding and limits are applied.
 * ToString settles the sign first, since the part getters carry it.
 */
#include "engine/core/time_span.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/strings.h"

namespace engine {
namespace {

// Longer than the whole calendar, yet short enough that the sum of two spans cannot overflow.
constexpr double kLongestTicks = 4e18;

}  // namespace

TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit) {
    // Without this, NaN would pass through the clamp to llround, whose result for it is
    // unspecified.
    if (std::isnan(count)) return {};
    return TimeSpan(std::llround(std::clamp(count * static_cast<double>(ticksPerUnit), -kLongestTicks, kLongestTicks)));
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    const auto parts = Split(text.substr(negative ? 1 : 0), ":");
    if (parts.size() != 3) return std::nullopt;

    // "1.02:03:04.5" was split at the colons first, so only the dot between days and hours is
    // looked for here; the seconds keep theirs.
    const auto daysAndHours = Split(parts[0], ".");
    const auto days = daysAndHours.size() == 2 ? ParseInt(daysAndHours.front()) : 0;
    const auto hours = ParseInt(daysAndHours.back());
    const auto minutes = ParseInt(parts[1]);
    const auto seconds = ParseDouble(parts[2]);
    const auto below = [](auto value, int limit) { return value && *value >= 0 && *value < limit; };
    if (daysAndHours.size() > 2 || !days || !below(hours, 24) || !below(minutes, 60) || !below(seconds, 60)) {
        return std::nullopt;
    }

    const TimeSpan span = FromDays(*days) + FromHours(*hours) + FromMinutes(*minutes) + FromSeconds(*seconds);
    return negative ? -span : span;
}

std::string TimeSpan::ToString() const {
    // Negating first keeps minus signs out of the parts: -15,000,000 ticks give
    // "-00:00:01.5000000".
    if (ticks_ < 0) return "-" + (-*this).ToString();

    std::string text = Days() > 0 ? fmt::format("{}.", Days()) : "";
    text += fmt::format("{:02}:{:02}:{:02}", Hours(), Minutes(), Seconds());
    if (const auto fraction = ticks_ % kTicksPerSecond; fraction != 0) text += fmt::format(".{:07}", fraction);
    return text;
}

}  // namespace engine
