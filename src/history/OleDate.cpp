/*
 * Converts between calendar fields and a day count held in a double, and words numbers and dates
 * as text. Both directions pass through whole days since 1970, shifted by kOleEpoch, with the time
 * of day handled apart in seconds. HistoryLine relies on OleDateToParts to refuse values that are
 * no date.
 */
#include "history/OleDate.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace ostrivan {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr int kMinYear = 100;
constexpr int kMaxYear = 9999;
// Far outside years 100 to 9999 (about -657000 to 2958000 days), small enough to convert safely.
constexpr double kMaxMagnitude = 1.0e7;

// Days since 1 January 1970 of a proleptic Gregorian date.
constexpr std::int64_t daysFromCivil(std::int64_t y, int m, int d)
{
    // The year is counted from March, so that a leap day falls at its end; January and February
    // belong to the year before.
    y -= m <= 2 ? 1 : 0;
    // An era is 400 years or 146097 days. The shift by 399 makes the division round down for
    // negative years.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the day number of 1 January 1970 counted from 1 March of year 0: 4 eras, 584388
    // days, and 135080 more.
    return era * 146097 + doe - 719468;
}

struct CivilDate
{
    std::int64_t year;
    int month;
    int day;
};

constexpr CivilDate civilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last term is for the era's final day:
    // 146096 becomes 145999 and year 399, where 146000 would give 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0: day 306 gives 10, which is January, and day 1 of it.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {era * 400 + yoe + (m <= 2 ? 1 : 0), m, d};
}

constexpr std::int64_t kOleEpoch = daysFromCivil(1899, 12, 30);
static_assert(kOleEpoch == -25569);

} // namespace

double OleDateFromParts(const DateTimeParts& parts)
{
    const std::int64_t days = daysFromCivil(parts.year, parts.month, parts.day) - kOleEpoch;
    const double time = static_cast<double>(parts.hour * 3600 + parts.minute * 60 + parts.second) /
                        static_cast<double>(kSecondsPerDay);
    // Before the epoch the whole part counts days back while the fraction still runs forward
    // through the day: 29 December 1899 06:00 is -1.25.
    const auto whole = static_cast<double>(days);
    return days >= 0 ? whole + time : whole - time;
}

std::optional<DateTimeParts> OleDateToParts(double date)
{
    if (!std::isfinite(date) || std::fabs(date) > kMaxMagnitude) {
        return std::nullopt;
    }
    const double wholePart = std::trunc(date);
    // The sign belongs to the days alone: -1.25 is day -1 and a quarter of a day forward, 06:00 on
    // 29 December 1899.
    const double fraction = std::fabs(date - wholePart);
    auto days = static_cast<std::int64_t>(wholePart);
    auto seconds = static_cast<std::int64_t>(std::llround(fraction * kSecondsPerDay));
    // The time always runs forward, so a fraction that rounds up to midnight is the next day.
    if (seconds >= kSecondsPerDay) {
        // For example, 45000.999999 comes to 86399.91 seconds, rounds to 86400 and becomes day
        // 45001 at 00:00:00.
        seconds -= kSecondsPerDay;
        ++days;
    }
    const CivilDate civil = civilFromDays(days + kOleEpoch);
    // Checked after the carry, since rounding up can push the last day of 9999 into the year
    // 10000.
    if (civil.year < kMinYear || civil.year > kMaxYear) {
        return std::nullopt;
    }
    DateTimeParts parts;
    parts.year = static_cast<int>(civil.year);
    parts.month = civil.month;
    parts.day = civil.day;
    parts.hour = static_cast<int>(seconds / 3600);
    parts.minute = static_cast<int>(seconds / 60 % 60);
    parts.second = static_cast<int>(seconds % 60);
    return parts;
}

std::string NumberText(long long n)
{
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

std::string HistoryLine(long long number, double date)
{
    std::string line = std::to_string(number) + "   ";
    const std::optional<DateTimeParts> parts = OleDateToParts(date);
    if (!parts) {
        return line + "----/--/--  --:--:--";
    }
    // The years are held to four digits by OleDateToParts, so the text takes 20 characters and its
    // end mark.
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d  %02d:%02d:%02d", parts->year, parts->month,
                  parts->day, parts->hour, parts->minute, parts->second);
    return line + text;
}

} // namespace ostrivan
