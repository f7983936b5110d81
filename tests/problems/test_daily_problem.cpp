/*
 * Checks that the problem of a day depends on the date alone, changes from one day to the next,
 * has the middle level's number of loose pieces and is refused for impossible dates. Boards are
 * compared as text: the helper tool prints one in its own process, and Board draws the same form
 * here, so the two strings must match to the last character.
 */
#include "problems/DailyProblem.h"
#include "solver/TilingsFixture.h"
#include "support/StandardBoard.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cstdio>
#include <string>

namespace ostrivan::test {
namespace {

// What the tool prints for the date, run as a separate process.
std::string ProblemInProcess(const CalendarDate& date)
{
    const std::string command = std::string(OSTRIVAN_DAILY_TOOL) + " " + std::to_string(date.year) +
                                " " + std::to_string(date.month) + " " + std::to_string(date.day);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {};
    std::string out;
    char buffer[128];
    while (std::fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    // The pipe is read to its end first; pclose then waits for the tool and gives its exit status.
    // A failed run becomes an empty string, which the caller's size check catches.
    return pclose(pipe) == 0 ? out : std::string{};
}

std::string Board(const Problem& problem)
{
    // Character k stands for bit k of the masks. Cells no piece covers stay '.', and piece 1
    // writes 'a', piece 2 'b', up to 'l' for piece 12.
    std::string board(kCellCount, '.');
    for (int n = 1; n <= kPieceCount; ++n) {
        for (int k = 0; k < kCellCount; ++k) {
            if ((problem.laid[static_cast<std::size_t>(n - 1)] >> k) & 1u)
                board[static_cast<std::size_t>(k)] = static_cast<char>('a' + n - 1);
        }
    }
    return board + "\n";
}

TEST(DailyProblem, SameDateSameProblemInTwoProcesses)
{
    for (const CalendarDate date : {CalendarDate{2026, 12, 20}, CalendarDate{2024, 2, 29}}) {
        const std::string first = ProblemInProcess(date);
        // One character a cell and the newline. Without this check two failed runs, both empty,
        // would count as equal.
        ASSERT_EQ(first.size(), std::size_t{kCellCount} + 1);
        EXPECT_EQ(ProblemInProcess(date), first);
        const std::optional<Problem> here = DailyProblem(AllTilings(), date);
        ASSERT_TRUE(here);
        EXPECT_EQ(Board(*here), first);
    }
}

TEST(DailyProblem, IsTheMiddleLevel)
{
    const std::optional<Problem> problem = DailyProblem(AllTilings(), {2026, 12, 20});
    ASSERT_TRUE(problem);
    EXPECT_EQ(std::popcount(problem->loose), LooseCount(ProblemLevel::Normal));
}

// Each day of a stretch that crosses a month's, a leap day's and a year's end differs from the
// day before it.
TEST(DailyProblem, DiffersFromTheDayBefore)
{
    using namespace std::chrono;
    // With 45 days each, the first stretch ends on 14 January 2027 and the second on 4 April 2028,
    // having passed 29 February.
    for (const year_month_day start : {2026y / December / 1, 2028y / February / 20}) {
        std::optional<Problem> before;
        for (sys_days day = sys_days{start}; day < sys_days{start} + days{45}; day += days{1}) {
            // The loop counts plain days, so month and year ends need no care; only here is the
            // count turned back into a calendar date. Month and day convert to unsigned only,
            // hence the double casts.
            const year_month_day ymd{day};
            const CalendarDate date{static_cast<int>(ymd.year()),
                                    static_cast<int>(static_cast<unsigned>(ymd.month())),
                                    static_cast<int>(static_cast<unsigned>(ymd.day()))};
            SCOPED_TRACE(std::to_string(date.year) + "-" + std::to_string(date.month) + "-" +
                         std::to_string(date.day));
            const std::optional<Problem> today = DailyProblem(AllTilings(), date);
            ASSERT_TRUE(today);
            // The first day of a stretch has no day before it to compare with.
            if (before) {
                EXPECT_NE(Board(*today), Board(*before));
            }
            before = today;
        }
    }
}

TEST(DailyProblem, NothingForADateThatIsNot)
{
    // 2026 is no leap year and April has 30 days; months 0 and 13 do not exist. The last two dates
    // fail by their year alone, one at each end of the range.
    for (const CalendarDate date :
         {CalendarDate{2026, 2, 29}, CalendarDate{2026, 13, 1}, CalendarDate{2026, 4, 31},
          CalendarDate{2026, 0, 10}, CalendarDate{0, 1, 1}, CalendarDate{10000, 1, 1}}) {
        EXPECT_FALSE(DailyProblem(AllTilings(), date))
            << date.year << "-" << date.month << "-" << date.day;
    }
}

} // namespace
} // namespace ostrivan::test
