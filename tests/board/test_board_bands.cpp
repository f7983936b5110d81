#include "board/Board.h"
#include "board/BoardTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace ostrivan {
namespace {

using namespace ostrivan::testing;

const PieceCells kRow = Cells({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
const PieceCells kColumn = Cells({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}});

// Interior pixel (dx, dy) of a cell, both counted from 0.
int PixelX(int column, int dx)
{
    return kLeft + 1 + (column - 1) * kPitch + dx;
}
int PixelY(int row, int dy)
{
    return kTop + 1 + (row - 1) * kPitch + dy;
}

// The colour of a block of pixels inside one cell, or -1 when they differ.
Colour BlockColour(const FilledPicture& surface, int column, int row, int dx0, int dy0, int dx1,
                   int dy1)
{
    const Colour first = surface.pixel(PixelX(column, dx0), PixelY(row, dy0));
    for (int dy = dy0; dy <= dy1; ++dy) {
        for (int dx = dx0; dx <= dx1; ++dx) {
            if (surface.pixel(PixelX(column, dx), PixelY(row, dy)) != first) {
                return -1;
            }
        }
    }
    return first;
}

constexpr Colour kGrey = colours::kBand;
constexpr Colour kFill = colours::kEmptyCell;

// A along row 1 in columns 1..5, B down column 1 in rows 2..6.
TEST(BoardBands, LiftingTheColumnUnderARow)
{
    FreshBoard fresh;
    ASSERT_TRUE(BoardPut(fresh.board, 1, PointX(1), PointY(1), kRow));
    ASSERT_TRUE(BoardPut(fresh.board, 2, PointX(1), PointY(2), kColumn));
    ASSERT_TRUE(BoardRemove(fresh.board, 2));

    // A's lower band and corner square over the whole top of cell (2, 2).
    EXPECT_EQ(BlockColour(Picture(fresh.board), 2, 2, 0, 0, 30, 2), kGrey);
    // The rest of B's right band in column 2 is gone.
    EXPECT_EQ(BlockColour(Picture(fresh.board), 2, 2, 0, 3, 30, 30), kFill);
    for (int row = 3; row <= 6; ++row) {
        EXPECT_EQ(BlockColour(Picture(fresh.board), 2, row, 0, 0, 30, 30), kFill) << row;
    }
    // A's lower band shows again in cell (1, 2), where B lay.
    EXPECT_EQ(BlockColour(Picture(fresh.board), 1, 2, 0, 0, 30, 2), kGrey);
    EXPECT_EQ(BlockColour(Picture(fresh.board), 1, 2, 0, 3, 30, 30), kFill);
    EXPECT_EQ(CheckPicture(fresh.board.cells, Picture(fresh.board)), "");
}

// A down column 1 in rows 1..5, B along row 1 in columns 2..6.
TEST(BoardBands, LiftingTheColumnBesideARow)
{
    FreshBoard fresh;
    ASSERT_TRUE(BoardPut(fresh.board, 1, PointX(1), PointY(1), kColumn));
    ASSERT_TRUE(BoardPut(fresh.board, 2, PointX(2), PointY(1), kRow));
    ASSERT_TRUE(BoardRemove(fresh.board, 1));

    // B's lower band keeps the top of cell (2, 2) grey, the square A's corner shared included.
    EXPECT_EQ(BlockColour(Picture(fresh.board), 2, 2, 0, 0, 30, 2), kGrey);
    EXPECT_EQ(BlockColour(Picture(fresh.board), 2, 2, 0, 3, 30, 30), kFill);
    for (int row = 3; row <= 6; ++row) {
        EXPECT_EQ(BlockColour(Picture(fresh.board), 2, row, 0, 0, 30, 30), kFill) << row;
    }
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(BlockColour(Picture(fresh.board), 1, row, 0, 0, 30, 30), kFill) << row;
    }
    EXPECT_EQ(CheckPicture(fresh.board.cells, Picture(fresh.board)), "");
}

struct LoneCase
{
    const char* name;
    int shape;
    int turns;
    bool mirrored;
    int column;
    int row;
};

class LonePiece : public ::testing::TestWithParam<LoneCase>
{
};

TEST_P(LonePiece, LiftedLeavesNoGrey)
{
    const LoneCase& c = GetParam();
    FreshBoard fresh;
    const FreshBoard empty;
    const PieceCells cells =
        Oriented(Pentominoes()[static_cast<std::size_t>(c.shape)], c.turns, c.mirrored);
    ASSERT_TRUE(BoardPut(fresh.board, 6, PointX(c.column), PointY(c.row), cells));
    ASSERT_EQ(CheckPicture(fresh.board.cells, Picture(fresh.board)), "");
    ASSERT_TRUE(BoardRemove(fresh.board, 6));
    EXPECT_TRUE(SamePixels(Picture(fresh.board), Picture(empty.board)));
}

INSTANTIATE_TEST_SUITE_P(Cases, LonePiece,
                         ::testing::Values(LoneCase{"f_top_left", 0, 0, false, 1, 1},
                                           LoneCase{"i_bottom_row_right", 1, 0, false, 6, 6},
                                           LoneCase{"i_last_column", 1, 1, false, 10, 2},
                                           LoneCase{"w_bottom_right", 8, 2, true, 8, 4},
                                           LoneCase{"x_middle", 9, 0, false, 4, 2},
                                           LoneCase{"u_mirrored_right_edge", 6, 3, true, 9, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

// Cells on the last column and row cast only what stays on the board.
TEST(BoardBands, EdgeCellsCastOnlyInsideTheBoard)
{
    struct Case
    {
        int column;
        int row;
        int greyPixels;
    };
    constexpr Case cases[] = {
        {1, 1, 31 * 3 * 2 + 9}, {10, 1, 31 * 3}, {1, 6, 31 * 3}, {10, 6, 0}, {5, 6, 31 * 3}};
    for (const Case& c : cases) {
        FreshBoard fresh;
        fresh.board.at(c.column, c.row) = 1;
        const FilledPicture picture = Picture(fresh.board);
        int grey = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                grey += picture.pixel(x, y) == kGrey ? 1 : 0;
            }
        }
        EXPECT_EQ(grey, c.greyPixels) << c.column << "," << c.row;
        EXPECT_EQ(CheckPicture(fresh.board.cells, Picture(fresh.board)), "")
            << c.column << "," << c.row;
    }
}

// Random play with real shapes: after every placement and every lift the picture of each empty
// cell follows from the cell array alone, and nothing beyond the board is ever touched.
class BandInvariant : public ::testing::TestWithParam<unsigned>
{
};

TEST_P(BandInvariant, HoldsThroughRandomPlay)
{
    std::mt19937 random(GetParam());
    FreshBoard fresh;
    std::array<bool, 13> onBoard{};
    const auto pick = [&random](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    };
    int placed = 0;
    int lifted = 0;
    for (int step = 0; step < 300; ++step) {
        std::vector<int> on;
        std::vector<int> off;
        for (int n = 1; n <= 12; ++n) {
            (onBoard[static_cast<std::size_t>(n)] ? on : off).push_back(n);
        }
        if (!on.empty() && (off.empty() || pick(0, 99) < 30)) {
            const int n = on[static_cast<std::size_t>(pick(0, static_cast<int>(on.size()) - 1))];
            ASSERT_TRUE(BoardRemove(fresh.board, n)) << "step " << step;
            onBoard[static_cast<std::size_t>(n)] = false;
            ++lifted;
        } else {
            const int n = off[static_cast<std::size_t>(pick(0, static_cast<int>(off.size()) - 1))];
            const PieceCells cells = Oriented(Pentominoes()[static_cast<std::size_t>(n - 1)],
                                              pick(0, 3), pick(0, 1) == 1);
            // Anywhere from a cell left of and above the board to its far corner, fractions too.
            const float x = static_cast<float>(pick(kLeft - 40, kLeft + kWidth) * 2) / 2;
            const float y = static_cast<float>(pick(kTop - 40, kTop + kHeight) * 2) / 2;
            const CellArray before = fresh.board.cells;
            if (BoardPut(fresh.board, n, x, y, cells)) {
                onBoard[static_cast<std::size_t>(n)] = true;
                ++placed;
            } else {
                ASSERT_EQ(fresh.board.cells, before) << "step " << step;
            }
        }
        for (int n = 1; n <= 12; ++n) {
            const auto count = std::count(fresh.board.cells.begin(), fresh.board.cells.end(), n);
            ASSERT_EQ(count, onBoard[static_cast<std::size_t>(n)] ? 5 : 0) << "piece " << n;
        }
        ASSERT_EQ(CheckBoardArea(fresh.board.cells, Picture(fresh.board)), "") << "step " << step;
    }
    EXPECT_EQ(CheckPicture(fresh.board.cells, Picture(fresh.board)), "");
    // The sequence must really have exercised both directions.
    EXPECT_GT(placed, 20);
    EXPECT_GT(lifted, 10);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BandInvariant, ::testing::Values(1U, 2U, 3U, 42U, 2024U, 90210U));

} // namespace
} // namespace ostrivan
