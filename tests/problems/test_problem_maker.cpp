/*
 * Checks the making of problems from a tiling and the random draw beside it. For each level and
 * many seeds, a problem's laid pieces are compared with the tiling it names as its finish, then
 * LooseSearch, which does not use the tilings, confirms that no other finish exists. Further tests
 * cover repeatability by seed, requests that allow no problem, and the range of DrawBelow.
 */
#include "IndependentCount.h"
#include "problems/Problem.h"
#include "solver/TilingsFixture.h"

#include <gtest/gtest.h>

#include <bit>

namespace ostrivan::test {
namespace {

// The parameter is the level, which sets the number of loose pieces.
class ProblemLevels : public ::testing::TestWithParam<ProblemLevel>
{
};

// The laid pieces of every problem have one completion only, counted by a search of the loose
// pieces into the free cells that knows nothing of the tilings, and that completion lays exactly
// the loose pieces, as the tiling the problem was made from has them.
TEST_P(ProblemLevels, LaidPiecesHaveExactlyOneFinish)
{
    const Tilings& tilings = AllTilings();
    const int loose = LooseCount(GetParam());
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        // mt19937 gives the same sequence for a seed everywhere, so a failure can be repeated from
        // the seed in the trace.
        std::mt19937 random(seed);
        const std::optional<Problem> problem = MakeProblem(tilings, loose, random);
        ASSERT_TRUE(problem);
        EXPECT_EQ(std::popcount(problem->loose), loose);

        const Tiling& finish = tilings[problem->finish];
        for (int n = 1; n <= kPieceCount; ++n) {
            const auto p = static_cast<std::size_t>(n - 1);
            const bool isLoose = (problem->loose & PieceBit(n)) != 0;
            // A loose piece has no cells in the laid position; every other piece has just those
            // the tiling gives it.
            EXPECT_EQ(problem->laid[p],
                      isLoose ? CellMask{0} : tilings.placements()[finish[p]].cells)
                << "piece " << n;
        }

        std::vector<Position> ways;
        // The search gives up only once it has found more than 1, so a second way would make the
        // count 2. The assertion must hold before ways.front() is read below.
        ASSERT_EQ(LooseSearch(problem->laid).count(1, &ways), 1);
        for (int n = 1; n <= kPieceCount; ++n) {
            const auto p = static_cast<std::size_t>(n - 1);
            EXPECT_EQ(ways.front()[p], tilings.placements()[finish[p]].cells) << "piece " << n;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, ProblemLevels,
                         ::testing::Values(ProblemLevel::Easy, ProblemLevel::Normal,
                                           ProblemLevel::Hard),
                         [](const auto& level) {
                             // gtest refuses duplicate test names, so the levels need different
                             // loose counts.
                             return std::to_string(LooseCount(level.param)) + "Loose";
                         });

TEST(MakeProblem, SameSeedSameProblemAndSeedsSpread)
{
    const Tilings& tilings = AllTilings();
    std::set<TilingIndex> finishes;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        // Two generators with one seed, so that each call starts from the same state whatever the
        // other has drawn.
        std::mt19937 a(seed);
        std::mt19937 b(seed);
        const std::optional<Problem> first = MakeProblem(tilings, 6, a);
        ASSERT_TRUE(first);
        EXPECT_EQ(first, MakeProblem(tilings, 6, b));
        finishes.insert(first->finish);
    }
    // Forty seeds over thousands of tilings: nearly all different.
    EXPECT_GE(finishes.size(), 35u);
}

TEST(MakeProblem, NoProblemWithoutLooseOrLaidPieces)
{
    std::mt19937 random(1);
    // With no loose piece there is nothing to play, and with all of them loose nothing is laid.
    // Further down, an empty set of tilings offers no finish to start from.
    EXPECT_FALSE(MakeProblem(AllTilings(), 0, random));
    EXPECT_FALSE(MakeProblem(AllTilings(), kPieceCount, random));
    const Tilings none(PlacementTable{}, {});
    EXPECT_FALSE(MakeProblem(none, 4, random));
}

TEST(DrawBelow, StaysBelowAndReachesEveryValue)
{
    std::mt19937 random(7);
    for (const std::uint32_t bound : {1u, 2u, 3u, 7u, 12u, 9356u}) {
        std::vector<int> seen(bound, 0);
        for (int k = 0; k < 20000; ++k) {
            const std::uint32_t v = DrawBelow(random, bound);
            ASSERT_LT(v, bound);
            ++seen[v];
        }
        // 20000 draws give each of 12 values about 1667 hits, so a value never seen means a faulty
        // draw. Over 9356 values it is only about two each and some may be missed by chance, so
        // there just the range is checked.
        if (bound <= 12) {
            for (std::uint32_t v = 0; v < bound; ++v)
                EXPECT_GT(seen[v], 0) << v << " below " << bound;
        }
    }
}

} // namespace
} // namespace ostrivan::test
