// Prints the day's problem for a date given as YEAR MONTH DAY: the laid board, one character a
// cell ('.' free, 'a' + n - 1 for piece n). Run as a process of its own by the tests, so two
// runs show what two copies of the game would.
#include "problems/DailyProblem.h"
#include "solver/TilingsFixture.h"
#include "support/StandardBoard.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace ostrivan;
    if (argc != 4)
        return 2;
    const CalendarDate date{std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3])};
    const std::optional<Problem> problem = DailyProblem(test::AllTilings(), date);
    if (!problem)
        return 1;
    for (int k = 0; k < kCellCount; ++k) {
        char c = '.';
        for (int n = 1; n <= kPieceCount; ++n) {
            if ((problem->laid[static_cast<std::size_t>(n - 1)] >> k) & 1u)
                c = static_cast<char>('a' + n - 1);
        }
        std::putchar(c);
    }
    std::putchar('\n');
    return 0;
}
