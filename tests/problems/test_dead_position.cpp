#include "problems/DeadPosition.h"
#include "solver/TilingsFixture.h"

#include <gtest/gtest.h>

#include <bit>

namespace ostrivan::test {
namespace {

CellMask Cells(std::initializer_list<std::pair<int, int>> columnRows)
{
    CellMask mask = 0;
    for (const auto& [column, row] : columnRows)
        mask |= CellBit(column, row);
    return mask;
}

Position Without(Position position, PieceSet pieces)
{
    for (int n = 1; n <= kPieceCount; ++n) {
        if (pieces & PieceBit(n))
            position[static_cast<std::size_t>(n - 1)] = 0;
    }
    return position;
}

PieceSet Placed(const Position& position)
{
    PieceSet set = 0;
    for (int n = 1; n <= kPieceCount; ++n) {
        if (position[static_cast<std::size_t>(n - 1)] != 0)
            set |= PieceBit(n);
    }
    return set;
}

// Dead positions by hand: a piece that shuts a corner cell in, alone or with pieces that would
// fit otherwise.
std::vector<Position> HandMade()
{
    std::vector<Position> positions;
    Position p{};
    p[0] = Cells({{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}}); // X cuts off the corner (1, 1)
    positions.push_back(p);
    p[1] = Cells({{10, 2}, {10, 3}, {10, 4}, {10, 5}, {10, 6}}); // I upright at the far side
    positions.push_back(p);
    Position q = positions.front();
    q[10] = Cells({{9, 5}, {10, 5}, {8, 6}, {9, 6}, {10, 6}}); // P in the far corner
    positions.push_back(q);
    return positions;
}

// Dead positions from two tilings: some pieces where one has them, others where the other does.
std::vector<Position> Mixed(const Tilings& tilings)
{
    std::vector<Position> positions;
    std::mt19937 random(2026);
    while (positions.size() < 40) {
        const std::size_t a = random() % tilings.size();
        const std::size_t b = random() % tilings.size();
        const auto fromA = static_cast<int>(1 + random() % 4);
        const auto fromB = static_cast<int>(1 + random() % 4);
        std::vector<int> pieces = RandomPieces(random, fromA + fromB);
        Position position{};
        CellMask taken = 0;
        bool overlap = false;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const auto p = static_cast<std::size_t>(pieces[i] - 1);
            const CellMask cells =
                tilings.placements()[tilings[i < std::size_t(fromA) ? a : b][p]].cells;
            overlap = overlap || (cells & taken) != 0;
            taken |= cells;
            position[p] = cells;
        }
        if (!overlap && Completions(tilings, position).empty())
            positions.push_back(position);
    }
    return positions;
}

// Checked against the solver's own completions: the named pieces leave as many completions as
// said, no fewer placed pieces leave any, and no other set of as many leaves more.
TEST(FewestToRemove, NamesTheFewestPiecesThatLeaveACompletion)
{
    const Tilings& tilings = AllTilings();
    std::vector<Position> positions = HandMade();
    const std::vector<Position> mixed = Mixed(tilings);
    positions.insert(positions.end(), mixed.begin(), mixed.end());
    for (std::size_t c = 0; c < positions.size(); ++c) {
        SCOPED_TRACE(c);
        const Position& position = positions[c];
        ASSERT_TRUE(Completions(tilings, position).empty());
        const std::optional<Removal> removal = FewestToRemove(tilings, position);
        ASSERT_TRUE(removal);
        const PieceSet placed = Placed(position);
        EXPECT_NE(removal->pieces, 0);
        EXPECT_EQ(removal->pieces & ~placed, 0) << "named a piece that is not placed";
        EXPECT_EQ(static_cast<int>(Completions(tilings, Without(position, removal->pieces)).size()),
                  removal->completions);
        const int fewest = std::popcount(removal->pieces);
        for (unsigned set = 1; set <= kAllPieces; ++set) {
            if ((set & ~placed) != 0 || std::popcount(set) > fewest)
                continue;
            const auto left = static_cast<int>(
                Completions(tilings, Without(position, static_cast<PieceSet>(set))).size());
            if (std::popcount(set) < fewest)
                EXPECT_EQ(left, 0) << "set " << set << " is smaller and completes";
            else
                EXPECT_LE(left, removal->completions) << "set " << set << " leaves more";
        }
    }
}

TEST(FewestToRemove, TheShutInCornerNamesThePieceThatShutsIt)
{
    const Position position = HandMade()[0];
    const std::optional<Removal> removal = FewestToRemove(AllTilings(), position);
    ASSERT_TRUE(removal);
    EXPECT_EQ(removal->pieces, PieceBit(1));
    EXPECT_EQ(removal->completions, static_cast<int>(AllTilings().size()));
}

TEST(FewestToRemove, NothingForAPositionThatCanBeCompleted)
{
    const Tilings& tilings = AllTilings();
    EXPECT_FALSE(FewestToRemove(tilings, Position{}));
    EXPECT_FALSE(FewestToRemove(tilings, Keeping(tilings, 17, {1, 4, 9})));
    EXPECT_FALSE(
        FewestToRemove(tilings, Keeping(tilings, 17, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})));
}

// Fixed pieces are never named: another piece is, or nothing when only the fixed one blocks.
TEST(FewestToRemove, NeverNamesAKeptPiece)
{
    const Tilings& tilings = AllTilings();
    EXPECT_FALSE(FewestToRemove(tilings, HandMade()[0], PieceBit(1)));

    const Position position = HandMade()[2];
    const std::optional<Removal> removal = FewestToRemove(tilings, position, PieceBit(11));
    ASSERT_TRUE(removal);
    EXPECT_EQ(removal->pieces, PieceBit(1));
    EXPECT_EQ(static_cast<int>(Completions(tilings, Without(position, PieceBit(1))).size()),
              removal->completions);
}

} // namespace
} // namespace ostrivan::test
