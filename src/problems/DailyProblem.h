#pragma once

#include "problems/Problem.h"

#include <optional>

namespace ostrivan {

// A day of the local calendar.
struct CalendarDate
{
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

bool IsValidDate(const CalendarDate& date);

// The seed of a day: its number counted from 1970-01-01, so neighbouring days differ.
std::uint32_t DailySeed(const CalendarDate& date);

// The day's problem at the middle level, the same for everyone with the same tilings: the
// generator is seeded from the date alone and the tilings are in their fixed ascending order.
// Nothing for an invalid date.
std::optional<Problem> DailyProblem(const Tilings& tilings, const CalendarDate& date);

} // namespace ostrivan
