/*
 * Checks how times, numbers and words are turned into text, and where the limits between screen
 * shapes lie, using plain function calls without a running engine.
 */
#include "ui/util/util.h"

#include <gtest/gtest.h>

#include "ui/adaptation/screen_shape.h"

namespace {

TEST(UtilTest, TimesUseTheirTwoLargestUnitsAndBlinkFromAnHourUp) {
    // From an hour up the colon shows on even seconds and gives way to a space on odd ones, as
    // 3600 and 3601 show. Days begin only at 48 hours: 172,799 is still "47h 59m".
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"},        {59, "00:59"},       {429, "07:09"},       {3600, "1h:00m"},   {3601, "1h 00m"},
        {86'399, "23h 59m"}, {86'400, "24h:00m"}, {172'799, "47h 59m"}, {172'800, "2d:0h"}, {273'601, "3d 4h"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Util::FormatTime(seconds), text);
}

TEST(UtilTest, LargeNumbersAreShortened) {
    // A negative number is written out in full with separators, however large it is.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-12'000, "-12,000"}, {999, "999"},      {1'000, "1K"},        {1'540, "1.5K"},
        {12'340, "12.34K"},   {100'040, "100K"}, {1'234'567, "1.23M"}, {123'456'789, "123.5M"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(Util::FormatNumber(number), text);
}

TEST(UtilTest, OnlyTheFirstLetterIsCapitalised) {
    // The first letter takes two bytes in UTF-8, so capitalising by single bytes would fail here.
    // The other letters become small.
    EXPECT_EQ(Util::UppercaseFirst("éPIQUE"), "Épique");
    EXPECT_EQ(Util::UppercaseFirst(""), "");
}

TEST(ScreenShapeTest, TallBeginsAtNineteenToTenAndASquareIsPortrait) {
    EXPECT_FALSE(IsTallScreen({1080, 1920}));
    EXPECT_TRUE(IsTallScreen({1000, 1900}));
    EXPECT_FALSE(IsLandscape({800, 800}));
    EXPECT_TRUE(IsLandscape({801, 800}));
}

}  // namespace
