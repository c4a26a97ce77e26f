/*
 * Pins down how dates and time spans are parsed, printed, compared and shifted, with a made-up
 * time zone for the change to summer time.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

using engine::DateTime;
using engine::TimeSpan;

namespace {

DateTime At(std::string_view text) {
    return DateTime::Parse(text).value();
}

// One hour ahead of UTC, and two from the last Sunday of March 2027.
struct SummerTimeZone : engine::LocalZone {
    TimeSpan OffsetAt(TimeSpan unixTime) const override {
        // The offset changes at 01:00 UTC, and that instant itself already has two hours.
        return TimeSpan::FromHours(unixTime < At("2027-03-28T01:00:00Z").UnixTime() ? 1 : 2);
    }
};

TEST(DateTime, IsoTextsReadBackAsWritten) {
    for (const char* text : {"0001-01-01T00:00:00", "9999-12-31T23:59:59.9999999", "2028-02-29T10:20:30.25-06:00",
                             "2027-03-01T00:00:10+05:30"}) {
        EXPECT_EQ(At(text).ToIso(), text);
    }
    EXPECT_EQ(At("9999-12-31 23:59:59.9999999"), DateTime::Max());
    // Among the rejected are a leap day in a common year, hour 24, an hour without minutes and an
    // impossible offset.
    for (const char* text : {"", "2027-02-29", "2027-03-01T24:00", "2027-03-01T10", "2027-03-01x", "01/03/2027",
                             "2027-03-01T10:00+99:00"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, LocalTimesAreInstantsAndArithmeticStopsAtTheEnds) {
    // Equality compares instants: 10:00 at six hours behind UTC is 16:00 UTC.
    EXPECT_EQ(At("2027-03-01T10:00-06:00"), At("2027-03-01T16:00Z"));
    EXPECT_EQ(At("2027-03-01T10:00-06:00") - At("2027-03-01T09:00"), TimeSpan::FromHours(1));
    EXPECT_EQ(DateTime::Max().AddDays(1e9), DateTime::Max());
    EXPECT_EQ(DateTime::Min().AddSeconds(-1), DateTime::Min());
    // February 2027 has no 31st, so the day falls back to the month's last.
    EXPECT_EQ(At("2027-01-31").AddMonths(1), At("2027-02-28"));
}

TEST(DateTime, MidnightHasItsOwnOffsetOnTheDaySummerTimeBegins) {
    const SummerTimeZone zone;
    const DateTime noon = At("2027-03-28T10:00Z").ToLocal();
    EXPECT_EQ(noon.ToIso(), "2027-03-28T12:00:00+02:00");
    // Local midnight is 23:00 UTC the day before, ahead of the change. Date() must therefore look
    // up the offset anew instead of keeping the +02:00 of noon.
    EXPECT_EQ(noon.Date().ToIso(), "2027-03-28T00:00:00+01:00");
}

TEST(DateTime, Patterns) {
    const DateTime time(2027, 3, 1, 0, 5, 9, 250);
    EXPECT_EQ(time.ToString(), "2027-03-01 00:05:09.2500000");
    // On the twelve-hour clock the hour 0 is written as 12 AM.
    EXPECT_EQ(time.ToString("dd/MM/yyyy hh:mm tt"), "01/03/2027 12:05 AM");
    EXPECT_EQ(time.ToString(DateTime::kLongDatePattern), "Monday, 01 March 2027");
    // A fraction is printed with seven digits, or left out when it is zero.
    for (const char* span : {"00:00:00", "-1.02:03:04.5000000", "23:59:59"})
        EXPECT_EQ(TimeSpan::Parse(span)->ToString(), span);
}

}  // namespace
