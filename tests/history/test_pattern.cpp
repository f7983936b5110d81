/*
 * Checks the 60-cell pattern: its mirrors and half turn, equality, the test for completeness, and
 * its passage to and from the board. The symmetry tests use a pattern of distinct cell values next
 * to a real solution, so that both the cell mapping and its effect on pieces are covered. The
 * damage tests start from a complete solution and spoil it in one way each. The board tests then
 * load a pattern and read pixels back from the drawn picture.
 */
#include "history/Pattern.h"
#include "history/SolutionFixture.h"
#include "support/StandardBoard.h"

#include "board/Board.h"
#include "board/BoardDrawing.h"
#include "support/FilledPicture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace ostrivan {
namespace {

using test::Solution;

// Every cell numbered by its offset, so a wrong map shows up as a wrong value.
Pattern offsets()
{
    Pattern p{};
    for (std::size_t k = 0; k < p.size(); ++k) {
        p[k] = static_cast<std::uint8_t>(k);
    }
    return p;
}

// Columns and rows count from 1, so (1, 1) is offset 0 and (10, 6) is offset 59.
std::uint8_t cell(const Pattern& p, int column, int row)
{
    return p[static_cast<std::size_t>(CellOffset(column, row))];
}

TEST(PatternSymmetry, CellMapsMoveCornersAsExpected)
{
    const Pattern src = offsets();
    const Pattern lr = PatternMirrorLR(src);
    const Pattern ud = PatternMirrorUD(src);
    const Pattern half = PatternRotate180(src);
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            // With ten columns and six rows, column c mirrors to 11 - c and row r to 7 - r. The
            // corner checks below pin the same rule to plain offsets: the first cell takes its
            // value from 9, 50 or 59.
            EXPECT_EQ(cell(lr, c, r), cell(src, 11 - c, r));
            EXPECT_EQ(cell(ud, c, r), cell(src, c, 7 - r));
            EXPECT_EQ(cell(half, c, r), cell(src, 11 - c, 7 - r));
        }
    }
    EXPECT_EQ(lr[0], 9);
    EXPECT_EQ(ud[0], 50);
    EXPECT_EQ(half[0], 59);
}

using Symmetry = std::pair<const char*, Pattern (*)(const Pattern&)>;
// Each of these maps is its own inverse, so applying it twice must restore every cell.
class PatternSymmetryTwice : public ::testing::TestWithParam<Symmetry>
{
};

TEST_P(PatternSymmetryTwice, IsTheIdentity)
{
    const auto f = GetParam().second;
    for (const Pattern& p : {offsets(), Solution()}) {
        EXPECT_TRUE(PatternEqual(f(f(p)), p));
    }
}

INSTANTIATE_TEST_SUITE_P(All, PatternSymmetryTwice,
                         ::testing::Values(Symmetry{"LR", &PatternMirrorLR},
                                           Symmetry{"UD", &PatternMirrorUD},
                                           Symmetry{"Half", &PatternRotate180}),
                         [](const auto& testCase) { return std::string(testCase.param.first); });

// The order of the two mirrors must not matter: one changes only the column and the other only the
// row.
TEST(PatternSymmetry, MirrorsComposeToTheHalfTurn)
{
    for (const Pattern& p : {offsets(), Solution()}) {
        EXPECT_TRUE(PatternEqual(PatternMirrorUD(PatternMirrorLR(p)), PatternRotate180(p)));
        EXPECT_TRUE(PatternEqual(PatternMirrorLR(PatternMirrorUD(p)), PatternRotate180(p)));
    }
}

// The four forms must differ pairwise, or a duplicate could be reported under more than one form
// and the tests that expect a particular one would prove nothing.
TEST(PatternSymmetry, ASolutionDiffersFromEachOfItsForms)
{
    const Pattern p = Solution();
    ASSERT_TRUE(PatternIsComplete(p));
    const Pattern forms[] = {p, PatternMirrorLR(p), PatternRotate180(p), PatternMirrorUD(p)};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(PatternIsComplete(forms[i]));
        for (std::size_t j = i + 1; j < 4; ++j) {
            EXPECT_FALSE(PatternEqual(forms[i], forms[j])) << i << " vs " << j;
        }
    }
}

TEST(PatternEqual, FindsADifferenceInAnyByte)
{
    const Pattern p = Solution();
    EXPECT_TRUE(PatternEqual(p, p));
    for (const std::size_t k : {std::size_t{0}, std::size_t{31}, std::size_t{59}}) {
        Pattern q = p;
        // The step maps 1 to 2 and 12 back to 1, so the byte changes yet stays a valid piece
        // number. The offsets cover the first, an inner and the last byte.
        q[k] = static_cast<std::uint8_t>(q[k] % 12 + 1);
        EXPECT_FALSE(PatternEqual(p, q)) << "byte " << k;
    }
}

struct DamageCase
{
    const char* name;
    std::function<void(Pattern&)> damage;
};

class PatternDamaged : public ::testing::TestWithParam<DamageCase>
{
};

TEST_P(PatternDamaged, IsNotComplete)
{
    // Starting from a complete solution makes the damage the only possible cause of refusal.
    Pattern p = Solution();
    GetParam().damage(p);
    EXPECT_FALSE(PatternIsComplete(p));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PatternDamaged,
    ::testing::Values(DamageCase{"EmptyCell", [](Pattern& p) { p[17] = 0; }},
                      DamageCase{"NumberThirteen", [](Pattern& p) { p[59] = 13; }},
                      DamageCase{"Byte255", [](Pattern& p) { p[0] = 255; }},
                      // Piece 1 on six cells, piece 2 on four.
                      DamageCase{"SixAndFour", [](Pattern& p) { p[1] = 1; }},
                      // Pieces 1 and 8 swap a cell each: both keep five cells but fall apart.
                      DamageCase{"SplitPieces", [](Pattern& p) { std::swap(p[0], p[9]); }},
                      DamageCase{"AllZero", [](Pattern& p) { p.fill(0); }},
                      DamageCase{"AllOnes", [](Pattern& p) { p.fill(1); }},
                      // Runs of five in row order, shifted so that some runs cross a row end: every
                      // number on five cells, but (10, 1) and (1, 2) are no neighbours.
                      DamageCase{"JoinedOnlyAcrossRowEnd",
                                 [](Pattern& p) {
                                     for (std::size_t k = 0; k < p.size(); ++k) {
                                         // Offsets 7 to 11 get number 3 and so cross from row 1
                                         // into row 2. Offsets 0, 1 and 57 to 59 all get number 1,
                                         // because the last run wraps round through % 12.
                                         p[k] = static_cast<std::uint8_t>((k + 3) / 5 % 12 + 1);
                                     }
                                 }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PatternComplete, AcceptsTheSolutionAndItsForms)
{
    EXPECT_TRUE(PatternIsComplete(Solution()));
    // Completeness must not tie a number to one particular shape, so a renumbered solution passes
    // as well.
    EXPECT_TRUE(PatternIsComplete(test::Renumbered(Solution(), 5)));
}

class BoardSnapshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BoardInit(m_board);
        BoardClear(m_board);
    }

    int bandX(int column) const
    {
        // The cell pitch is cellSize + 1, so this x lies one pixel inside the cell to the right,
        // where the band of this column falls. For the last column it lands beyond the cells, on
        // the frame.
        return static_cast<int>(m_board.shape.left) + 1 + (column - 1) * (m_board.cellSize + 1) +
               m_board.cellSize + 2;
    }
    int cellMidY(int row) const
    {
        return static_cast<int>(m_board.shape.top) + 1 + (row - 1) * (m_board.cellSize + 1) +
               m_board.cellSize / 2;
    }

    // The board's picture as it now is.
    testing::FilledPicture picture() const
    {
        // Drawn afresh on each call, so pictures taken before and after BoardShow can be compared.
        testing::FilledPicture out(600, 320, colours::kWindowBackground);
        out.fill(BoardDrawing(m_board));
        return out;
    }

    BoardState m_board;
};

TEST_F(BoardSnapshotTest, GetThenShowLeavesTheBoardUnchanged)
{
    m_board.cells = Solution();
    const Pattern p = BoardGet(m_board);
    EXPECT_TRUE(PatternEqual(p, Solution()));
    BoardShow(m_board, p);
    EXPECT_EQ(m_board.cells, Solution());
}

TEST_F(BoardSnapshotTest, ShowLoadsThePatternAndDrawsItsBands)
{
    const Pattern p = PatternRotate180(Solution());
    const Colour gridBefore = picture().pixel(bandX(kColumns), cellMidY(1));
    // Without a band-free start the checks after BoardShow could pass although nothing was drawn.
    ASSERT_NE(picture().pixel(bandX(1), cellMidY(1)), colours::kBand);

    BoardShow(m_board, p);

    EXPECT_EQ(m_board.cells, p);
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column < kColumns; ++column) {
            EXPECT_EQ(picture().pixel(bandX(column), cellMidY(row)), colours::kBand)
                << "right band of " << column << "," << row;
        }
        // The last column casts no band onto the frame.
        EXPECT_EQ(picture().pixel(bandX(kColumns), cellMidY(row)), gridBefore) << "row " << row;
    }
}

} // namespace
} // namespace ostrivan
