/*
 * Exercises putting pieces on the board, taking them off and testing whether a box touches it.
 * BoardPut turns a pixel position into a cell, tries the piece's five cells from there and either
 * writes the piece's number into them and answers the snap position, or answers nothing and leaves
 * the board as it was. BoardRemove finds the piece again by that number alone. The tests therefore
 * compare the whole cell array, and often the picture drawn from it, after refusals as well as
 * successes.
 */
#include "board/Board.h"
#include "board/BoardTestSupport.h"
#include "support/StandardBoard.h"

#include <gtest/gtest.h>

#include <vector>

namespace ostrivan {
namespace {

using namespace ostrivan::testing;

// Cells are 1-based within the piece's box, so {1, 1} lands on the cell pointed at and {5, 1} four
// columns to its right.
const PieceCells kRow = Cells({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
const PieceCells kColumn = Cells({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}});
// The cross leaves its box's top-left cell empty.
const PieceCells kCross = Cells({{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}});

struct PutCase
{
    const char* name;
    PieceCells cells;
    float x;
    float y;
    bool placed;
    // Read by the test when placed is true; the refused cases leave it and covered empty.
    PointF snap;
    std::vector<CellIndex> covered;
};

class BoardPutOnEmpty : public ::testing::TestWithParam<PutCase>
{
};

TEST_P(BoardPutOnEmpty, PlacesWhereTheCellsFit)
{
    const PutCase& c = GetParam();
    FreshBoard fresh;
    const std::optional<PointF> snap = BoardPut(fresh.board, 4, c.x, c.y, c.cells);
    // Stops the test on a mismatch, so that the snap is not dereferenced when there is none.
    ASSERT_EQ(snap.has_value(), c.placed);
    // Starts out as an empty board, so a refused put is held to having written no cell at all.
    CellArray expected{};
    if (c.placed) {
        EXPECT_EQ(*snap, c.snap);
        for (const CellIndex& cell : c.covered) {
            expected[static_cast<std::size_t>(CellOffset(cell.column, cell.row))] = 4;
        }
    }
    EXPECT_EQ(fresh.board.cells, expected);
    EXPECT_EQ(CheckPicture(fresh.board.cells, Picture(fresh.board)), "");
}

// The snap is the corner of the cell under the point: column 6 gives 128 + 5 * 32 = 288. A row
// from column 6 ends on column 10, the last; from column 7 it would need column 11. Likewise a
// column from row 2 ends on row 6, and from row 3 it would need row 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoardPutOnEmpty,
    ::testing::Values(
        PutCase{"row_at_origin",
                kRow,
                128,
                40,
                true,
                {128, 40},
                {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
        PutCase{"row_a_cell_left_of_board",
                kRow,
                97,
                40,
                true,
                {128, 40},
                {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
        PutCase{"row_in_column_0", kRow, 96, 40, false, {}, {}},
        PutCase{"row_from_column_6",
                kRow,
                PointX(6),
                40,
                true,
                {288, 40},
                {{6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}}},
        PutCase{"row_from_column_7_runs_off", kRow, PointX(7), 40, false, {}, {}},
        PutCase{"row_in_last_row",
                kRow,
                128 + 10.4F,
                PointY(6) + 20,
                true,
                {128, 200},
                {{1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}}},
        PutCase{"row_below_board", kRow, 128, PointY(7), false, {}, {}},
        PutCase{"column_from_row_2",
                kColumn,
                PointX(10),
                PointY(2),
                true,
                {416, 72},
                {{10, 2}, {10, 3}, {10, 4}, {10, 5}, {10, 6}}},
        PutCase{"column_from_row_3_runs_off", kColumn, PointX(10), PointY(3), false, {}, {}},
        PutCase{"column_a_cell_above_board",
                kColumn,
                PointX(2),
                40 - 31,
                true,
                {160, 40},
                {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}},
        PutCase{"right_of_board", kRow, 460, 40, false, {}, {}},
        PutCase{"cross_box_corner_stays_empty",
                kCross,
                128,
                40,
                true,
                {128, 40},
                {{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}}}),
    [](const auto& p) { return std::string(p.param.name); });

// The blocking cell is the one tested last, so the first four have already passed the test.
TEST(BoardPut, OverlapChangesNothing)
{
    FreshBoard fresh;
    // Takes (5, 2) to (5, 6). The row tried below wants (1, 2) to (5, 2), so the two meet in (5,
    // 2) alone. If cells were written while still being tested, four stray 2s would show up in the
    // comparison.
    ASSERT_TRUE(BoardPut(fresh.board, 1, PointX(5), PointY(2), kColumn));
    const CellArray cells = fresh.board.cells;
    const FilledPicture picture = Picture(fresh.board);

    EXPECT_FALSE(BoardPut(fresh.board, 2, PointX(1), PointY(2), kRow));
    EXPECT_EQ(fresh.board.cells, cells);
    EXPECT_TRUE(SamePixels(Picture(fresh.board), picture));
}

TEST(BoardPut, RefusesANumberThatIsNoPiece)
{
    FreshBoard fresh;
    // The row fits at 128, 40 on an empty board, so the number is the sole ground for refusal. 0
    // is the mark of an empty cell, 13 is one past the last piece, and 256 would turn into 0 if it
    // were cut to eight bits.
    for (const int n : {0, 13, -1, 256}) {
        EXPECT_FALSE(BoardPut(fresh.board, n, 128, 40, kRow)) << n;
    }
    EXPECT_EQ(fresh.board.cells, CellArray{});
}

TEST(BoardRemove, RestoresTheEmptyBoardExactly)
{
    FreshBoard fresh;
    const FreshBoard empty;
    ASSERT_TRUE(BoardPut(fresh.board, 9, PointX(3), PointY(2), kCross));
    ASSERT_TRUE(BoardRemove(fresh.board, 9));
    EXPECT_EQ(fresh.board.cells, CellArray{});
    EXPECT_TRUE(SamePixels(Picture(fresh.board), Picture(empty.board)));
}

TEST(BoardRemove, LeavesOtherPiecesAndTheirBands)
{
    FreshBoard fresh;
    ASSERT_TRUE(BoardPut(fresh.board, 1, PointX(1), PointY(1), kRow));
    ASSERT_TRUE(BoardPut(fresh.board, 2, PointX(2), PointY(2), kCross));
    // Taken with pieces 1 and 2 down, before 3 is added, as the state that the removal must bring
    // back.
    const CellArray withOne = fresh.board.cells;
    // Stands directly against the row's end: (6, 1) is the neighbour of (5, 1). Removing it
    // changes what borders a piece that stays, which the picture check at the end covers.
    ASSERT_TRUE(BoardPut(fresh.board, 3, PointX(6), PointY(1), kColumn));

    ASSERT_TRUE(BoardRemove(fresh.board, 3));
    EXPECT_EQ(fresh.board.cells, withOne);
    EXPECT_EQ(CheckPicture(fresh.board.cells, Picture(fresh.board)), "");
}

TEST(BoardRemove, PieceNotOnTheBoardDrawsNothing)
{
    FreshBoard fresh;
    ASSERT_TRUE(BoardPut(fresh.board, 1, PointX(1), PointY(1), kRow));
    const CellArray cells = fresh.board.cells;
    EXPECT_FALSE(BoardRemove(fresh.board, 2));
    // Empty cells hold 0, and 55 of them are on this board, yet 0 must not be taken for a piece.
    EXPECT_FALSE(BoardRemove(fresh.board, 0));
    EXPECT_EQ(fresh.board.cells, cells);
}

// Not a state play produces, but the cells found must still end up empty.
TEST(BoardRemove, PartialPieceIsClearedAndAnswersFalse)
{
    FreshBoard fresh;
    // Covers columns 4 to 8 of row 4. Emptying columns 5 and 7 leaves 4, 6 and 8, so the removal
    // has to carry on past gaps to find what remains.
    ASSERT_TRUE(BoardPut(fresh.board, 7, PointX(4), PointY(4), kRow));
    fresh.board.at(5, 4) = 0;
    fresh.board.at(7, 4) = 0;

    // False here means that fewer than five cells were found, not that the board is unchanged: the
    // three that were left are cleared all the same.
    EXPECT_FALSE(BoardRemove(fresh.board, 7));
    EXPECT_EQ(fresh.board.cells, CellArray{});
    // The picture follows the cells: the empty board, with no band left behind.
    EXPECT_TRUE(SamePixels(Picture(fresh.board), Picture(FreshBoard().board)));
}

struct HitCase
{
    const char* name;
    // The top-left corner of the box in pixels; its far corners lie at x + width and y + height,
    // with no pixel taken off.
    float x;
    float y;
    int width;
    int height;
    bool hit;
};

class BoardHitCases : public ::testing::TestWithParam<HitCase>
{
};

TEST_P(BoardHitCases, AnyCornerWithinTheInclusiveBounds)
{
    const HitCase& c = GetParam();
    const FreshBoard fresh;
    // Both bounds count as on the board: a box at x 64 with width 64 reaches 128 and hits, while
    // one at 63.5 reaches 127.5 and misses. In the same way y 8 with height 32 reaches 40, and y 7
    // stops at 39.
    EXPECT_EQ(BoardHit(fresh.board, c.x, c.y, c.width, c.height), c.hit);
}

// The board spans x 128..449 and y 40..233 with both bounds included.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoardHitCases,
    ::testing::Values(HitCase{"inside", 200, 100, 64, 32, true},
                      HitCase{"top_left_on_far_corner", 449, 233, 64, 32, true},
                      HitCase{"one_pixel_right", 450, 233, 64, 32, false},
                      HitCase{"one_pixel_down", 449, 234, 64, 32, false},
                      HitCase{"right_edge_touches_left_bound", 64, 40, 64, 32, true},
                      HitCase{"right_edge_short_of_left_bound", 63.5F, 40, 64, 32, false},
                      HitCase{"bottom_touches_top_bound", 300, 8, 64, 32, true},
                      HitCase{"bottom_short_of_top_bound", 300, 7, 64, 32, false},
                      HitCase{"only_bottom_left_corner_on", 440, 10, 64, 32, true},
                      HitCase{"only_top_right_corner_on", 100, 200, 64, 32, true},
                      HitCase{"far_away", 0, 0, 64, 32, false},
                      HitCase{"below_the_board", 200, 240, 64, 32, false}),
    [](const auto& p) { return std::string(p.param.name); });

// Other boards at the same cell size: the board corner stays at 128, 40 and a grid line lies
// between and around the cells, so the cell of column c starts 32 (c - 1) pixels further on.
struct OtherBoardCase
{
    const char* name;
    // Brings its own column and row counts and blocked cells, so offsets must come from it rather
    // than from the 10 x 6 layout.
    BoardShape shape;
    PieceCells cells;
    int column;
    int row;
    bool placed;
};

class BoardPutOnOtherBoards : public ::testing::TestWithParam<OtherBoardCase>
{
};

TEST_P(BoardPutOnOtherBoards, FitsInsideTheBoardAndNeverOnABlockedCell)
{
    const OtherBoardCase& c = GetParam();
    BoardState board;
    board.cells = CellArray(c.shape);
    // An exact fit, one pitch for each cell plus the closing grid line, so that BoardInit arrives
    // at the usual cell size. Twenty columns give 20 * 32 + 1 = 641, and (641 - 21) / 20 is 31
    // again.
    board.shape = {kLeft, kTop, static_cast<float>(kPitch * c.shape.columns() + 1),
                   static_cast<float>(kPitch * c.shape.rows() + 1)};
    BoardInit(board);
    // Clearing must keep the blocked cells; the comparison with an array built from the shape
    // would show their loss.
    BoardClear(board);
    ASSERT_EQ(board.cellSize, kCell);

    // Ten pixels into the cell, so the snap has to pull the piece back to the corner: column 16 is
    // pointed at with x 618 and snaps to 608.
    const float x = static_cast<float>(kLeft + kPitch * (c.column - 1) + 10);
    const float y = static_cast<float>(kTop + kPitch * (c.row - 1) + 10);
    const std::optional<PointF> snap = BoardPut(board, 2, x, y, c.cells);
    ASSERT_EQ(snap.has_value(), c.placed);
    CellArray expected(c.shape);
    if (c.placed) {
        EXPECT_EQ(*snap, (PointF{static_cast<float>(kLeft + kPitch * (c.column - 1)),
                                 static_cast<float>(kTop + kPitch * (c.row - 1))}));
        for (const CellPos& cell : c.cells) {
            // Both positions are 1-based, hence the - 1: the cross's cell (2, 1) put at column 13,
            // row 2 lands on (14, 2).
            expected[static_cast<std::size_t>(
                c.shape.offset(c.column + cell.x - 1, c.row + cell.y - 1))] = 2;
        }
    }
    EXPECT_EQ(board.cells, expected);
    if (c.placed) {
        EXPECT_TRUE(BoardRemove(board, 2));
        // Removal must leave the blocked cells in place and empty just the piece's own.
        EXPECT_EQ(board.cells, CellArray(c.shape));
    }
}

// The hole covers columns 4 and 5 in rows 4 and 5. The cross put at (4, 2) has its lowest cell on
// (5, 4), inside the hole; one column further right that cell is (6, 4), which is open.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoardPutOnOtherBoards,
    ::testing::Values(
        OtherBoardCase{"row_ends_on_the_last_of_twenty_columns", kBoard3x20, kRow, 16, 3, true},
        OtherBoardCase{"row_one_past_the_twentieth_column", kBoard3x20, kRow, 17, 3, false},
        OtherBoardCase{"column_taller_than_three_rows", kBoard3x20, kColumn, 20, 1, false},
        OtherBoardCase{"column_down_the_last_of_fifteen", kBoard4x15, kCross, 13, 2, true},
        OtherBoardCase{"column_five_rows_on_twelve_by_five", kBoard5x12, kColumn, 12, 1, true},
        OtherBoardCase{"row_beside_the_hole", kBoard8x8Holed, kRow, 4, 3, true},
        OtherBoardCase{"row_through_the_hole", kBoard8x8Holed, kRow, 2, 4, false},
        OtherBoardCase{"row_ending_on_the_hole", kBoard8x8Holed, kRow, 1, 5, false},
        OtherBoardCase{"cross_reaching_into_the_hole", kBoard8x8Holed, kCross, 4, 2, false},
        OtherBoardCase{"cross_beside_the_hole", kBoard8x8Holed, kCross, 5, 2, true},
        OtherBoardCase{"column_past_the_hole", kBoard8x8Holed, kColumn, 6, 4, true}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace ostrivan
