#include "problems/DailyProblem.h"

#include <chrono>

namespace ostrivan {

namespace {

std::chrono::year_month_day ToChrono(const CalendarDate& date)
{
    return std::chrono::year{date.year} / std::chrono::month{static_cast<unsigned>(date.month)} /
           std::chrono::day{static_cast<unsigned>(date.day)};
}

} // namespace

bool IsValidDate(const CalendarDate& date)
{
    // The range keeps the year inside what chrono's year holds and the day count in 32 bits.
    return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
           date.day >= 1 && date.day <= 31 && ToChrono(date).ok();
}

std::uint32_t DailySeed(const CalendarDate& date)
{
    const auto days = std::chrono::sys_days{ToChrono(date)}.time_since_epoch().count();
    // A fixed odd constant mixed in, so the seed of a day is not a small number that another
    // use of the generator might also start from.
    return static_cast<std::uint32_t>(days) ^ 0x9E3779B9u;
}

std::optional<Problem> DailyProblem(const Tilings& tilings, const CalendarDate& date)
{
    if (!IsValidDate(date))
        return std::nullopt;
    std::mt19937 random(DailySeed(date));
    return MakeProblem(tilings, LooseCount(ProblemLevel::Normal), random);
}

} // namespace ostrivan
