/*
 * Keeps a length of time as one 64-bit count of ticks, so that comparing and adding are integer
 * work. Doubles come in through FromUnits, which rounds to whole ticks and limits the size, and go
 * out through In. The part getters split the count by remainder and division, and ToString builds
 * on them.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A signed length of time, counted in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    // Takes the count as it is, with neither the rounding nor the limits of FromUnits.
    static constexpr TimeSpan FromTicks(std::int64_t count) { return TimeSpan(count); }
    static TimeSpan FromMilliseconds(double count) { return FromUnits(count, kTicksPerMillisecond); }
    static TimeSpan FromSeconds(double count) { return FromUnits(count, kTicksPerSecond); }
    static TimeSpan FromMinutes(double count) { return FromUnits(count, kTicksPerMinute); }
    static TimeSpan FromHours(double count) { return FromUnits(count, kTicksPerHour); }
    static TimeSpan FromDays(double count) { return FromUnits(count, kTicksPerDay); }
    // Reads what ToString writes.
    static std::optional<TimeSpan> Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return ticks_; }

    // The parts of the span. Each carries the span's sign.
    constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    // The remainder drops whole days before the division counts hours. Both truncate toward zero,
    // so -90 minutes give -1 here and -30 from Minutes().
    constexpr int Hours() const { return static_cast<int>(ticks_ % kTicksPerDay / kTicksPerHour); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ % kTicksPerHour / kTicksPerMinute); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ % kTicksPerMinute / kTicksPerSecond); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ % kTicksPerSecond / kTicksPerMillisecond); }

    // The whole span in one unit, fraction included: 90 minutes are 1.5 in TotalHours() but 1 in
    // Hours().
    constexpr double TotalDays() const { return In(kTicksPerDay); }
    constexpr double TotalHours() const { return In(kTicksPerHour); }
    constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
    constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
    constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    // Unchecked. Two spans from FromUnits sum to at most 8e18 ticks, below the 64-bit limit of
    // about 9.2e18; a third such span could pass it.
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    constexpr explicit TimeSpan(std::int64_t count) : ticks_(count) {}
    static TimeSpan FromUnits(double count, std::int64_t ticksPerUnit);
    // A double holds counts exactly up to 2^53 ticks, about 28 years; longer spans may lose single
    // ticks here.
    constexpr double In(std::int64_t unit) const { return static_cast<double>(ticks_) / static_cast<double>(unit); }

    std::int64_t ticks_ = 0;
};

}  // namespace engine
