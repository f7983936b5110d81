#include "board/Board.h"
#include "board/BoardTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace ostrivan {
namespace {

using namespace ostrivan::testing;

TEST(BoardDraw, EmptyBoardMatchesFrameAndGridEverywhere)
{
    const FreshBoard fresh;
    EXPECT_EQ(CheckPicture(fresh.board.cells, Picture(fresh.board)), "");
}

struct PixelCase
{
    const char* name;
    int x;
    int y;
    Colour colour;
};

class EmptyBoardPixel : public ::testing::TestWithParam<PixelCase>
{
};

TEST_P(EmptyBoardPixel, HasItsColour)
{
    static const FreshBoard fresh;
    const PixelCase& c = GetParam();
    EXPECT_EQ(Picture(fresh.board).pixel(c.x, c.y), c.colour)
        << Describe(c.x, c.y, Picture(fresh.board).pixel(c.x, c.y), c.colour);
}

constexpr Colour kWhite = colours::kFrameLight;
constexpr Colour kBlack = colours::kFrameDark;
constexpr Colour kBack = colours::kWindowBackground;
constexpr Colour kFill = colours::kEmptyCell;
constexpr Colour kGrid = colours::kGridLine;
constexpr Colour kOutline = colours::kWindowText;

INSTANTIATE_TEST_SUITE_P(
    Cases, EmptyBoardPixel,
    ::testing::Values(
        // The outer rectangle runs x 124..453, y 36..237.
        PixelCase{"outer_top_left", 124, 36, kWhite}, PixelCase{"outer_top", 300, 36, kWhite},
        PixelCase{"outer_top_right", 453, 36, kBlack}, PixelCase{"outer_left", 124, 236, kWhite},
        PixelCase{"outer_bottom_left", 124, 237, kBlack},
        PixelCase{"outer_bottom", 452, 237, kBlack}, PixelCase{"outer_right", 453, 236, kBlack},
        PixelCase{"outer_corner_undrawn", 453, 237, kBack},
        PixelCase{"beyond_outer", 454, 100, kBack}, PixelCase{"above_outer", 200, 35, kBack},
        // The inner one runs x 125..452, y 37..236.
        PixelCase{"inner_top_left", 125, 37, kWhite}, PixelCase{"inner_bottom", 300, 236, kBlack},
        PixelCase{"inner_right", 452, 100, kBlack},
        PixelCase{"inner_corner_undrawn", 452, 236, kBack},
        // Two columns and rows of background between frame and board.
        PixelCase{"gap_left_outer", 126, 100, kBack}, PixelCase{"gap_left_inner", 127, 100, kBack},
        PixelCase{"gap_right_inner", 450, 100, kBack},
        PixelCase{"gap_right_outer", 451, 100, kBack}, PixelCase{"gap_top", 200, 38, kBack},
        PixelCase{"gap_top_inner", 200, 39, kBack}, PixelCase{"gap_bottom", 200, 234, kBack},
        PixelCase{"gap_bottom_outer", 200, 235, kBack},
        // Grid lines at x = 128 + 32k and y = 40 + 32k; the outermost ones lie under the board
        // rectangle's outline.
        PixelCase{"grid_first_vertical", 128, 100, kOutline},
        PixelCase{"grid_second_vertical", 160, 50, kGrid},
        PixelCase{"grid_inner_horizontal", 200, 72, kGrid},
        PixelCase{"grid_last_vertical", 448, 100, kOutline},
        PixelCase{"grid_first_horizontal", 200, 40, kOutline},
        PixelCase{"grid_last_horizontal", 200, 232, kOutline},
        PixelCase{"grid_bottom_right_crossing", 448, 232, kOutline},
        // Cell interiors and the fill's extra column and row beyond the rectangle.
        PixelCase{"first_interior", 129, 41, kFill}, PixelCase{"interior", 161, 50, kFill},
        PixelCase{"extra_column", 449, 100, kFill}, PixelCase{"extra_row", 200, 233, kFill},
        PixelCase{"extra_corner", 449, 233, kFill}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(BoardDraw, ClearWipesBandsAndEmptiesTheCells)
{
    FreshBoard played;
    const FreshBoard fresh;
    const auto& shapes = Pentominoes();
    ASSERT_TRUE(BoardPut(played.board, 1, PointX(1), PointY(1), shapes[1]));
    ASSERT_TRUE(BoardPut(played.board, 2, PointX(4), PointY(3), shapes[9]));
    ASSERT_TRUE(BoardPut(played.board, 12, PointX(8), PointY(3), shapes[11]));
    ASSERT_FALSE(SamePixels(Picture(played.board), Picture(fresh.board)));

    BoardClear(played.board);
    EXPECT_EQ(played.board.cells, CellArray{});
    EXPECT_TRUE(SamePixels(Picture(played.board), Picture(fresh.board)));
}

// The view repaints only the cell areas whose occupation changed, so every pixel that a
// placement changes must lie in the area of one of the cells it took.
TEST(BoardDraw, EveryChangedPixelLiesInAChangedCellsArea)
{
    FreshBoard fresh;
    const FilledPicture before = Picture(fresh.board);
    ASSERT_TRUE(BoardPut(fresh.board, 5, PointX(3), PointY(2), Pentominoes()[0]));
    const FilledPicture after = Picture(fresh.board);

    std::vector<PixelRect> told;
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            if (fresh.board.at(column, row) != 0)
                told.push_back(BoardCellArea(fresh.board, column, row));
        }
    }
    ASSERT_EQ(told.size(), 5U);
    const auto inTold = [&told](int x, int y) {
        for (const PixelRect& r : told) {
            if (r.contains(x, y))
                return true;
        }
        return false;
    };
    int changed = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) != before.pixel(x, y)) {
                ++changed;
                ASSERT_TRUE(inTold(x, y)) << x << "," << y;
            }
        }
    }
    EXPECT_GT(changed, 0);
    for (const PixelRect& r : told) {
        EXPECT_GE(r.x, kLeft - 4);
        EXPECT_GE(r.y, kTop - 4);
        EXPECT_LE(r.x + r.width, kLeft + kWidth + 5);
        EXPECT_LE(r.y + r.height, kTop + kHeight + 5);
    }
}

// A blocked cell is no part of the board: the window shows through it, the outline runs round
// the hole, and no band falls into it.
TEST(BoardDraw, BlockedCellsAreAHoleWithTheOutlineRoundIt)
{
    BoardState board;
    board.cells = CellArray(kBoard8x8Holed);
    board.shape = {kLeft, kTop, static_cast<float>(kPitch * 8 + 1),
                   static_cast<float>(kPitch * 8 + 1)};
    BoardInit(board);
    ASSERT_EQ(board.cellSize, kCell);
    // Cell (3, 4) lies left of the hole, (4, 3) above it; both occupied, so they would cast bands.
    board.at(3, 4) = 1;
    board.at(4, 3) = 2;
    FilledPicture picture(kLeft + kPitch * 8 + 10, kTop + kPitch * 8 + 10,
                          colours::kWindowBackground);
    picture.fill(BoardDrawing(board));
    // The hole spans cells (4..5, 4..5): x and y from 3 pitches in to 5 pitches in.
    const int x0 = kLeft + 3 * kPitch;
    const int y0 = kTop + 3 * kPitch;
    const int x1 = kLeft + 5 * kPitch;
    const int y1 = kTop + 5 * kPitch;
    for (int y = y0 + 1; y < y1; ++y) {
        for (int x = x0 + 1; x < x1; ++x)
            ASSERT_EQ(picture.pixel(x, y), colours::kWindowBackground) << x << "," << y;
    }
    for (int k = x0; k <= x1; ++k) {
        EXPECT_EQ(picture.pixel(k, y0), colours::kWindowText) << k;
        EXPECT_EQ(picture.pixel(k, y1), colours::kWindowText) << k;
        EXPECT_EQ(picture.pixel(x0, k - x0 + y0), colours::kWindowText) << k;
        EXPECT_EQ(picture.pixel(x1, k - x0 + y0), colours::kWindowText) << k;
    }
    // Beside the hole the board is as ever: an empty cell and a grid line.
    EXPECT_EQ(picture.pixel(kLeft + 5 * kPitch + 16, kTop + 3 * kPitch + 16), colours::kEmptyCell);
    EXPECT_EQ(picture.pixel(kLeft + 6 * kPitch, kTop + 3 * kPitch + 16), colours::kGridLine);
}

} // namespace
} // namespace ostrivan
