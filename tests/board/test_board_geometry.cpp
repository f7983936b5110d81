/*
 * Checks the arithmetic that ties pixels to cells: rounding, the choice of cell size, and the
 * conversion between pixel positions and 1-based columns and rows. The half-to-even rounding
 * pinned first decides what BoardInit and pointToCell give at half pixels further down. A cell of
 * 31 pixels plus one grid line makes the pitch of 32 on which the position cases rest. Sizes and
 * positions are compared exactly, which works because the expected values are small whole numbers
 * that a float holds without error.
 */
#include "board/Board.h"
#include "board/BoardTestSupport.h"

#include <gtest/gtest.h>

namespace ostrivan {
namespace {

using namespace ostrivan::testing;

struct RoundCase
{
    double value;
    int expected;
};

class RoundHalfEvenCases : public ::testing::TestWithParam<RoundCase>
{
};

TEST_P(RoundHalfEvenCases, RoundsHalvesToEven)
{
    EXPECT_EQ(RoundHalfEven(GetParam().value), GetParam().expected);
}

// A tie goes to the even neighbour: 2.5 gives 2, where rounding halves away from zero would give
// 3. The values just beside a tie, 2.4999 and 2.5001, go to the nearer number.
INSTANTIATE_TEST_SUITE_P(Cases, RoundHalfEvenCases,
                         ::testing::Values(RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.5, 2},
                                           RoundCase{3.5, 4}, RoundCase{-0.5, 0},
                                           RoundCase{-1.5, -2}, RoundCase{-2.5, -2},
                                           RoundCase{2.4999, 2}, RoundCase{2.5001, 3},
                                           RoundCase{-2.5001, -3}, RoundCase{7.0, 7},
                                           RoundCase{-31.0, -31}));

struct InitCase
{
    // Becomes part of the test's name, so it must be unique within the list and keep to letters,
    // digits and underscores.
    const char* name;
    float width0;
    float height0;
    int cellSize;
    float width;
    float height;
};

class BoardInitSize : public ::testing::TestWithParam<InitCase>
{
};

TEST_P(BoardInitSize, ChoosesTheSmallerCellAndFitsTheRectangle)
{
    const InitCase& c = GetParam();
    BoardState board;
    board.shape = FloatRect{128, 40, c.width0, c.height0};
    // Reads the offered size from shape and writes the fitted one back. Ten columns need 11 grid
    // lines and six rows need 7, so 329 x 209 allows 318 / 10 = 31 and 202 / 6 = 33. The smaller
    // wins, and the rectangle becomes 10 * 31 + 11 = 321 by 6 * 31 + 7 = 193.
    BoardInit(board);
    EXPECT_EQ(board.cellSize, c.cellSize);
    EXPECT_EQ(board.shape.width, c.width);
    EXPECT_EQ(board.shape.height, c.height);
    EXPECT_EQ(board.shape.left, 128);
    EXPECT_EQ(board.shape.top, 40);
    EXPECT_EQ(BoardGeometry(board).pitch(), c.cellSize + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardInitSize,
    ::testing::Values(
        // The window layout: the width allows 31, the height 33.
        InitCase{"layout", 329, 209, 31, 321, 193}, InitCase{"exact_fit", 321, 193, 31, 321, 193},
        // Relatively wider than 10 : 6, so the height decides.
        InitCase{"wide", 500, 209, 33, 341, 205},
        // Relatively taller, so the width decides.
        InitCase{"tall", 329, 400, 31, 321, 193},
        // 320.5 - 11 = 309.5 rounds to 310 and gives 31: the rectangle grows by half a pixel.
        InitCase{"rounds_half_up_to_even", 320.5F, 193, 31, 321, 193},
        // 319.5 - 11 = 308.5 rounds down to 308 and gives 30.
        InitCase{"rounds_half_down_to_even", 319.5F, 193, 30, 311, 187},
        // 186.5 - 7 = 179.5 rounds to 180 and gives 30, where 179 would give 29.
        InitCase{"height_rounds_to_even", 400, 186.5F, 30, 311, 187}),
    [](const auto& p) { return std::string(p.param.name); });

struct PointCase
{
    const char* name;
    float x;
    float y;
    // The expected cell may lie off the board, such as column 0 or 11, because the conversion does
    // not clamp.
    int column;
    int row;
};

class PointToCell : public ::testing::TestWithParam<PointCase>
{
};

TEST_P(PointToCell, RoundsThenTruncatesTowardZero)
{
    const PointCase& c = GetParam();
    const FreshBoard fresh;
    // The rounded offset from the corner is divided by 32, cut toward zero, and 1 is added. So -31
    // gives 0 and column 1, while -32 gives -1 and column 0: the first column and row reach 31
    // pixels beyond the edge. The parentheses keep the comma in the braces from splitting the
    // macro's argument.
    EXPECT_EQ(BoardGeometry(fresh.board).pointToCell(c.x, c.y), (CellIndex{c.column, c.row}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointToCell,
    ::testing::Values(PointCase{"origin", 128, 40, 1, 1},
                      PointCase{"a_cell_left_still_column_1", 128 - 31, 40, 1, 1},
                      PointCase{"one_more_is_column_0", 128 - 31 - 1, 40, 0, 1},
                      PointCase{"a_cell_above_still_row_1", 128, 40 - 31, 1, 1},
                      PointCase{"one_more_is_row_0", 128, 40 - 32, 1, 0},
                      PointCase{"last_pixel_of_column_1", 128 + 31, 40, 1, 1},
                      PointCase{"pitch_is_column_2", 128 + 32, 40, 2, 1},
                      // 30.5 rounds to 30 (column 1), 31.5 to 32 (column 2).
                      PointCase{"half_below_stays", 128 + 30.5F, 40, 1, 1},
                      PointCase{"half_above_moves", 128 + 31.5F, 40, 2, 1},
                      PointCase{"negative_half_to_even", 128 - 31.5F, 40, 0, 1},
                      PointCase{"negative_half_stays", 128 - 30.5F, 40, 1, 1},
                      PointCase{"fraction_rounds_up", 128 + 63.6F, 40 + 95.6F, 3, 4},
                      PointCase{"last_cell", 128 + 319, 40 + 191, 10, 6},
                      PointCase{"past_the_right_edge", 128 + 320, 40, 11, 1},
                      PointCase{"past_the_bottom_edge", 128, 40 + 192, 1, 7}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(BoardGeometry, SnapPositionAndCellOriginFollowTheGrid)
{
    const FreshBoard fresh;
    struct Case
    {
        int column, row;
        PointF snap, origin;
    };
    // The snap position is on the grid line, the origin one pixel further in: column 10 snaps to
    // 128 + 9 * 32 = 416 and its cell starts at 417.
    constexpr Case cases[] = {
        {1, 1, {128, 40}, {129, 41}},
        {2, 1, {160, 40}, {161, 41}},
        {1, 2, {128, 72}, {129, 73}},
        {10, 6, {416, 200}, {417, 201}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoardGeometry(fresh.board).snapPosition(c.column, c.row), c.snap)
            << c.column << "," << c.row;
        EXPECT_EQ(BoardGeometry(fresh.board).cellOrigin(c.column, c.row), c.origin)
            << c.column << "," << c.row;
    }
}

} // namespace
} // namespace ostrivan
