#pragma once

#include <optional>
#include <string>

namespace ostrivan {

struct DateTimeParts
{
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend bool operator==(const DateTimeParts&, const DateTimeParts&) = default;
};

// OLE Automation date: days since 30 December 1899, the fraction the time of day.
double OleDateFromParts(const DateTimeParts& parts);
// Nothing for a value that is no date (NaN, infinite, outside years 100 to 9999).
std::optional<DateTimeParts> OleDateToParts(double date);

// A number with a blank in place of the plus sign: " 5", "-3".
std::string NumberText(long long n);
// "N   YYYY/MM/DD  hh:mm:ss", with a placeholder where the date is no valid date.
std::string HistoryLine(long long number, double date);

} // namespace ostrivan
