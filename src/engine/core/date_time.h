#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time_span.h"

namespace engine {

// A date and a time of day in years 1 to 9999, counted in ticks of 100 ns.
//
// A value is either local, and then knows its offset from UTC, or zone-less. Two local values compare and subtract as
// instants, so a timer survives a change of zone; any other pair does so by the clock face. Arithmetic stops at Min()
// and Max(). The current time comes from platform::Clock().
class DateTime {
public:
    // Min(), which records use for "never".
    constexpr DateTime() = default;
    // Zone-less. Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime Min() { return {}; }
    static DateTime Max();
    static DateTime FromTicks(std::int64_t count);      // Zone-less.
    static DateTime FromUnixTime(TimeSpan sinceEpoch);  // Local.
    static int DaysInMonth(int year, int month);

    // Reads "yyyy-MM-dd", optionally followed by "T" or a blank and "HH:mm[:ss[.fffffff]]", optionally followed by "Z"
    // or "+hh:mm". A text with a zone gives a local value that keeps the written offset.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr bool IsLocal() const { return local_; }
    constexpr TimeSpan Offset() const { return TimeSpan::FromTicks(offsetMinutes_ * TimeSpan::kTicksPerMinute); }
    TimeSpan UnixTime() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfWeek() const;  // 0 is Sunday.
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }
    DateTime Date() const;  // The midnight that began this day.

    // The same instant in the device's zone. A zone-less value keeps its clock face and becomes local.
    DateTime ToLocal() const;
    DateTime ToUtc() const;
    DateTime WithoutZone() const { return FromTicks(ticks_); }

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    DateTime AddMonths(int count) const;  // The 31st becomes the last day of a shorter month.
    DateTime AddYears(int count) const { return AddMonths(count * 12); }

    // "2027-03-01T10:00:00.25-06:00"; no fraction when it is zero, no offset when zone-less.
    std::string ToIso() const;
    // The pattern's letters: yyyy yy, MMMM MMM MM M, dddd ddd dd d, HH H, hh h, mm m, ss s, f to fffffff, tt, zzz.
    // Anything else, and anything in single quotes, is copied.
    std::string ToString(std::string_view pattern = kGeneralPattern) const;
    static constexpr std::string_view kGeneralPattern = "yyyy-MM-dd HH:mm:ss.fffffff";
    static constexpr std::string_view kLongDatePattern = "dddd, dd MMMM yyyy";

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    TimeSpan operator-(DateTime other) const;
    bool operator==(const DateTime& other) const { return (*this - other).Ticks() == 0; }
    std::strong_ordering operator<=>(const DateTime& other) const { return (*this - other).Ticks() <=> 0; }

private:
    DateTime WithOffset(TimeSpan offset) const;

    std::int64_t ticks_ = 0;
    std::int16_t offsetMinutes_ = 0;
    bool local_ = false;
};

// The zone in which local values are made. The platform's clock is one; while none exists, local time is UTC.
class LocalZone {
public:
    LocalZone();
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;
    virtual ~LocalZone();

    virtual TimeSpan OffsetAt(TimeSpan unixTime) const = 0;
};

}  // namespace engine
