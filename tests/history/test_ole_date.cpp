/*
 * Checks the conversion between calendar parts and a day count held in a double, and the history
 * text built from it. Known pairs are converted both ways, then values between whole seconds, then
 * values outside the calendar's range. The last tests put a number and a date together into one
 * history line.
 */
#include "history/OleDate.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace ostrivan {
namespace {

struct DateCase
{
    DateTimeParts parts;
    double value;
};

class OleDateKnown : public ::testing::TestWithParam<DateCase>
{
};

TEST_P(OleDateKnown, ConvertsBothWays)
{
    EXPECT_DOUBLE_EQ(OleDateFromParts(GetParam().parts), GetParam().value);
    const std::optional<DateTimeParts> back = OleDateToParts(GetParam().value);
    // An empty optional must stop the test here, because the next line dereferences it.
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, GetParam().parts);
}

// Day 0 is 30 December 1899. 1 March 1900 is 61 because that February has 28 days: 2 + 31 + 28.
// For -1.25 the whole part -1 gives 29 December and the fraction 0.25 gives 06:00. The years 100
// and 9999 hold the first and last accepted days.
INSTANTIATE_TEST_SUITE_P(
    Cases, OleDateKnown,
    ::testing::Values(
        DateCase{{1899, 12, 30, 0, 0, 0}, 0.0}, DateCase{{1899, 12, 31, 0, 0, 0}, 1.0},
        DateCase{{1900, 1, 1, 0, 0, 0}, 2.0}, DateCase{{1900, 3, 1, 0, 0, 0}, 61.0},
        DateCase{{2000, 3, 1, 12, 0, 0}, 36586.5}, DateCase{{2000, 2, 29, 18, 0, 0}, 36585.75},
        // Before the epoch the fraction still counts forward through the day.
        DateCase{{1899, 12, 29, 6, 0, 0}, -1.25}, DateCase{{1899, 12, 29, 0, 0, 0}, -1.0},
        DateCase{{1899, 12, 28, 18, 0, 0}, -2.75}, DateCase{{100, 1, 1, 0, 0, 0}, -657434.0},
        DateCase{{9999, 12, 31, 0, 0, 0}, 2958465.0}));

// Rounding can carry into the date. The negative case is -2 plus 0.3 seconds: whole part -1 is 29
// December, its fraction is almost a full day, and rounding moves it to midnight of the 30th.
TEST(OleDate, RoundsToTheNearestSecond)
{
    const double second = 1.0 / 86400.0;
    struct Case
    {
        double value;
        DateTimeParts expected;
    };
    const Case cases[] = {
        {36586.5 + 0.4 * second, {2000, 3, 1, 12, 0, 0}},
        {36586.5 + 0.6 * second, {2000, 3, 1, 12, 0, 1}},
        {36586.5 - 0.4 * second, {2000, 3, 1, 12, 0, 0}},
        // Just short of midnight rounds into the next day.
        {36587.0 - 0.3 * second, {2000, 3, 2, 0, 0, 0}},
        {-1.0 - (1.0 - 0.3 * second), {1899, 12, 30, 0, 0, 0}},
        {36586.0 + (9 * 3600 + 5 * 60) * second, {2000, 3, 1, 9, 5, 0}},
        {36586.0 + 86399 * second, {2000, 3, 1, 23, 59, 59}},
    };
    for (const Case& c : cases) {
        const std::optional<DateTimeParts> parts = OleDateToParts(c.value);
        ASSERT_TRUE(parts.has_value()) << c.value;
        EXPECT_EQ(*parts, c.expected) << c.value;
    }
}

// The last two values lie one day outside each end of the range. NaN, infinities and huge values
// have no defined conversion to an integer in C++, so they need refusing beforehand.
TEST(OleDate, RejectsValuesThatAreNoDate)
{
    for (const double v :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), 1e300, -1e300,
          std::numeric_limits<double>::max(), -657435.0, 2958466.0}) {
        EXPECT_FALSE(OleDateToParts(v).has_value()) << v;
    }
}

TEST(NumberText, LeadingBlankInPlaceOfThePlusSign)
{
    struct Case
    {
        long long n;
        const char* text;
    };
    const Case cases[] = {
        {0, " 0"},       {1, " 1"},  {5, " 5"},         {12, " 12"},
        {9356, " 9356"}, {-3, "-3"}, {70000, " 70000"}, {1099511627776LL, " 1099511627776"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText(c.n), c.text);
    }
}

// Unlike NumberText, the line starts without a blank, and the year is padded to four digits.
TEST(HistoryLine, NumberDateAndTime)
{
    const double nineOhFive = 36586.0 + (9 * 3600 + 5 * 60) / 86400.0;
    EXPECT_EQ(HistoryLine(7, nineOhFive), "7   2000/03/01  09:05:00");
    EXPECT_EQ(HistoryLine(1, 36586.5), "1   2000/03/01  12:00:00");
    EXPECT_EQ(HistoryLine(2339, -1.25), "2339   1899/12/29  06:00:00");
    EXPECT_EQ(HistoryLine(12, -657434.0), "12   0100/01/01  00:00:00");
    EXPECT_EQ(HistoryLine(70000, 0.0), "70000   1899/12/30  00:00:00");
}

TEST(HistoryLine, PlaceholderForAnInvalidDate)
{
    for (const double v : {std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(), 2958466.0, -1e20}) {
        EXPECT_EQ(HistoryLine(3, v), "3   ----/--/--  --:--:--") << v;
    }
}

} // namespace
} // namespace ostrivan
