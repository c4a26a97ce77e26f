/*
 * Does calendar arithmetic on ticks counted from the first midnight of year 1. The ticks hold the
 * clock face, and the instant is found by subtracting the stored offset. Calendar fields come from
 * the date library, which counts days from 1970, so ticks are shifted by that distance on the way.
 * Local values take their offset from the registered zone, unless a parsed text or a conversion to
 * UTC supplies one.
 */
#include "engine/core/date_time.h"

#include <date/date.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kLastYear = 9999;
constexpr int kFractionDigits = 7;
constexpr int kLargestOffsetHours = 14;
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay;
// The last tick of 31 December 9999: the years 1 to 9999 have 3,652,059 days.
constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

const LocalZone* currentZone = nullptr;

TimeSpan ZoneOffsetAt(TimeSpan unixTime) {
    return currentZone ? currentZone->OffsetAt(unixTime) : TimeSpan();
}

date::sys_days DayOf(std::int64_t ticks) {
    // The division drops the time of day. Ticks are never negative, so it rounds down to the day
    // that contains them.
    return date::sys_days(date::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

bool Exists(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The month is checked before DaysInMonth is asked about it. 29 February 2027 fails here, as
    // that month has 28 days.
    return within(year, 1, kLastYear) && within(month, 1, 12) && within(day, 1, DateTime::DaysInMonth(year, month)) &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

// Walks over a date text. A part that is missing reads as -1, which no date accepts.
struct Scanner {
    std::string_view rest;

    bool Skip(char symbol) {
        if (!rest.starts_with(symbol)) return false;
        rest.remove_prefix(1);
        return true;
    }

    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    // Reads at most that many digits but accepts fewer, so "2027-3-1" parses like "2027-03-01".
    int Number(int mostDigits) {
        if (!AtDigit()) return -1;
        int value = 0;
        for (; mostDigits > 0 && AtDigit(); --mostDigits, rest.remove_prefix(1))
            value = value * 10 + rest.front() - '0';
        return value;
    }

    int NumberAfter(char separator) { return Skip(separator) ? Number(2) : -1; }

    TimeSpan Fraction() {
        std::int64_t ticks = 0;
        // The first digit is worth a tenth of a second: "25" gives 2 * 1,000,000 + 5 * 100,000 =
        // 2,500,000 ticks. After the seventh digit the unit is 0, so further digits are consumed
        // without effect.
        for (auto unit = TimeSpan::kTicksPerSecond / 10; AtDigit(); unit /= 10) ticks += unit * Number(1);
        return TimeSpan::FromTicks(ticks);
    }
};

std::string OffsetText(TimeSpan offset) {
    // The sign comes from the whole offset, because at half an hour west the hours are 0 and carry
    // none.
    return fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

// What `count` repeats of a pattern letter stand for.
std::string PatternText(const DateTime& time, char letter, std::size_t count) {
    // The count serves as the least width: on the 5th, "d" gives "5" and "dd" gives "05".
    const auto padded = [count](int value) { return fmt::format("{:0{}}", value, count); };
    const auto named = [count](std::string_view name) { return std::string(count == 3 ? name.substr(0, 3) : name); };
    switch (letter) {
        case 'y':
            return padded(count <= 2 ? time.Year() % 100 : time.Year());
        case 'M':
            return count <= 2 ? padded(time.Month()) : named(kMonthNames.at(time.Month() - 1));
        case 'd':
            return count <= 2 ? padded(time.Day()) : named(kDayNames.at(time.DayOfWeek()));
        case 'H':
            return padded(time.Hour());
        case 'h':
            // Hour 0 gives 11 % 12 + 1 = 12, hour 12 gives 23 % 12 + 1 = 12, and hour 13 gives 24
            // % 12 + 1 = 1.
            return padded((time.Hour() + 11) % 12 + 1);
        case 'm':
            return padded(time.Minute());
        case 's':
            return padded(time.Second());
        case 'f':
            // All seven digits are written and then cut, not rounded: "fff" shows .1239999 as 123.
            return fmt::format("{:0{}}", time.Ticks() % TimeSpan::kTicksPerSecond, kFractionDigits).substr(0, count);
        case 't':
            return time.Hour() < 12 ? "AM" : "PM";
        case 'z':
            return OffsetText(time.Offset());
        default:
            return std::string(count, letter);
    }
}

}  // namespace

LocalZone::LocalZone() {
    currentZone = this;
}

LocalZone::~LocalZone() {
    // Only the zone in use clears the pointer, so destroying an older one leaves a newer one in
    // place.
    if (currentZone == this) currentZone = nullptr;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (!Exists(year, month, day, hour, minute, second) || millisecond < 0 || millisecond > 999) {
        throw std::out_of_range(fmt::format("No such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    const std::int64_t days = date::sys_days(date::year(year) / month / day).time_since_epoch().count();
    ticks_ = kUnixEpochTicks + days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
             minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
             millisecond * TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::Max() {
    return FromTicks(kMaxTicks);
}

DateTime DateTime::FromTicks(std::int64_t count) {
    DateTime time;
    time.ticks_ = std::clamp<std::int64_t>(count, 0, kMaxTicks);
    return time;
}

DateTime DateTime::FromUnixTime(TimeSpan sinceEpoch) {
    const TimeSpan offset = ZoneOffsetAt(sinceEpoch);
    // Adding the offset turns the instant into the clock face that the ticks hold. WithOffset then
    // records it so that UnixTime can take it off again.
    return FromTicks(kUnixEpochTicks + (sinceEpoch + offset).Ticks()).WithOffset(offset);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(unsigned{(date::year(year) / month / date::last).day()});
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner in{text};
    const int year = in.Number(4);
    const int month = in.NumberAfter('-');
    const int day = in.NumberAfter('-');
    const bool hasTime = in.Skip('T') || in.Skip(' ');
    const int hour = hasTime ? in.Number(2) : 0;
    const int minute = hasTime ? in.NumberAfter(':') : 0;
    const int second = hasTime && in.Skip(':') ? in.Number(2) : 0;
    // A missing part is -1, so this one check rejects malformed texts as well as impossible dates,
    // and the constructor below cannot throw.
    if (!Exists(year, month, day, hour, minute, second)) return std::nullopt;

    DateTime time(year, month, day, hour, minute, second);
    if (hasTime && in.Skip('.')) time += in.Fraction();
    if (in.Skip('Z')) {
        time = time.WithOffset({});
    } else if (const bool west = in.Skip('-'); west || in.Skip('+')) {
        const int hours = in.Number(2);
        const int minutes = in.NumberAfter(':');
        if (hours < 0 || hours > kLargestOffsetHours || minutes < 0 || minutes > 59) return std::nullopt;
        // "-05:30" becomes -(5 * 60 + 30) = -330 minutes. The sign covers the minutes too.
        time = time.WithOffset(TimeSpan::FromMinutes((west ? -1 : 1) * (hours * 60 + minutes)));
    }
    // Text left over makes the whole parse fail.
    return in.rest.empty() ? std::optional(time) : std::nullopt;
}

TimeSpan DateTime::UnixTime() const {
    // A zone-less value has offset 0, so its clock face is read as if it were UTC.
    return TimeSpan::FromTicks(ticks_ - kUnixEpochTicks) - Offset();
}

int DateTime::Year() const {
    return int{date::year_month_day(DayOf(ticks_)).year()};
}

int DateTime::Month() const {
    return static_cast<int>(unsigned{date::year_month_day(DayOf(ticks_)).month()});
}

int DateTime::Day() const {
    return static_cast<int>(unsigned{date::year_month_day(DayOf(ticks_)).day()});
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(date::weekday(DayOf(ticks_)).c_encoding());
}

DateTime DateTime::Date() const {
    // Works without the zone and asks for the offset again afterwards, because midnight may have
    // another offset than the current time on a day when the clocks change.
    const DateTime midnight = WithoutZone() - TimeOfDay();
    return local_ ? midnight.ToLocal() : midnight;
}

DateTime DateTime::ToLocal() const {
    // A local value keeps its instant, and its clock face may move: 10:00 at +02:00 becomes 08:00
    // in a zone at UTC.
    if (local_) return FromUnixTime(UnixTime());
    // The offset depends on the instant, which depends on the offset: the first guess is wrong only beside a change
    // of summer time, and the second mends it.
    return WithOffset(ZoneOffsetAt(UnixTime() - ZoneOffsetAt(UnixTime())));
}

DateTime DateTime::ToUtc() const {
    const DateTime time = local_ ? *this : ToLocal();
    // 10:00 at -06:00 moves to 16:00 and then gets offset 0. A zone-less value is first taken as
    // the device's local time.
    return (time - time.Offset()).WithOffset({});
}

DateTime DateTime::AddMonths(int count) const {
    // Months are counted from year 0 in 64 bits, so a large count cannot overflow. For 31 January
    // 2027 plus one month this is 2027 * 12 + 0 + 1 = 24325, which splits into year 2027 and month
    // 2, and the day drops to 28.
    const auto months = Year() * std::int64_t{12} + Month() - 1 + count;
    if (months < 12) return Min();
    if (months / 12 > kLastYear) return Max();

    const int year = static_cast<int>(months / 12);
    const int month = static_cast<int>(months % 12) + 1;
    const DateTime moved = DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
    // The new date may lie on the other side of a change of summer time, so the offset is looked
    // up anew.
    return local_ ? moved.ToLocal() : moved;
}

std::string DateTime::ToIso() const {
    std::string text = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
    // The point stops the trimming, so zeros of the seconds survive: "10:00:00.0000000" becomes
    // "10:00:00." and then loses its point.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return local_ ? text + OffsetText(Offset()) : text;
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        // A run of one repeated letter is handled as a unit. When it reaches the end of the
        // pattern, the search finds nothing and the size is used instead.
        std::size_t length = std::min(pattern.find_first_not_of(letter), pattern.size());
        if (letter == '\'') {
            // Without a closing quote, the rest of the pattern is copied.
            const std::size_t end = std::min(pattern.find('\'', 1), pattern.size());
            text += pattern.substr(1, end - 1);
            length = std::min(end + 1, pattern.size());
        } else {
            text += PatternText(*this, letter, length);
        }
        pattern.remove_prefix(length);
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime moved = *this;
    // The span is clamped rather than the sum, so the addition cannot overflow. The offset stays
    // as it was, even across a change of summer time.
    moved.ticks_ += std::clamp(span.Ticks(), -ticks_, kMaxTicks - ticks_);
    return moved;
}

TimeSpan DateTime::operator-(DateTime other) const {
    // 10:00 at +02:00 and 08:00 at +00:00 are 0 apart and so compare equal, though their ticks
    // differ.
    return local_ && other.local_ ? UnixTime() - other.UnixTime() : TimeSpan::FromTicks(ticks_ - other.ticks_);
}

DateTime DateTime::WithOffset(TimeSpan offset) const {
    DateTime time = *this;
    time.local_ = true;
    // Keeps whole minutes only. The ticks are left alone, so the clock face stays and the instant
    // it stands for changes.
    time.offsetMinutes_ = static_cast<std::int16_t>(offset.Ticks() / TimeSpan::kTicksPerMinute);
    return time;
}

}  // namespace engine
