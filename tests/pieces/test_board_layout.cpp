#include "board/BoardCatalogue.h"
#include "pieces/BoardLayout.h"
#include "pieces/PieceInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace ostrivan {
namespace {

struct Box
{
    int left;
    int top;
    int right; // exclusive
    int bottom;
};

// Overlapping, or sharing an edge or a corner: no pixel of background between them.
bool Touch(const Box& a, const Box& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// A tray piece's control in its starting shape: one pitch a cell plus the shadow's room.
Box TrayBox(const BoardLayout& layout, int n)
{
    const PieceShape& shape = kPieceCatalogue[static_cast<std::size_t>(n - 1)];
    const PointF& at = layout.tray[static_cast<std::size_t>(n - 1)];
    const int left = static_cast<int>(at.x);
    const int top = static_cast<int>(at.y);
    return {left, top, left + 32 * shape.width + 10, top + 32 * shape.height + 10};
}

TEST(BoardLayout, TheStandardBoardKeepsItsWindowAndTray)
{
    const BoardLayout layout = LayoutFor(kStandardBoard);
    EXPECT_EQ(layout.clientWidth, 589);
    EXPECT_EQ(layout.clientHeight, 428);
    EXPECT_EQ(layout.board.left, 128);
    EXPECT_EQ(layout.board.top, 40);
    EXPECT_EQ(layout.board.width, 329);
    EXPECT_EQ(layout.board.height, 209);
    EXPECT_EQ(layout.tray, kTrayPositions);
}

class EveryBoardLayout : public ::testing::TestWithParam<BoardKind>
{
};

TEST_P(EveryBoardLayout, NoTrayPieceTouchesTheBoardOrAnotherPiece)
{
    const BoardShape& shape = GetParam().shape;
    // Its controls' shadow room may overlap; only its cells are kept apart.
    if (shape == kStandardBoard)
        GTEST_SKIP() << "laid out by hand";
    const BoardLayout layout = LayoutFor(shape);
    // The board's pixels as the window draws them, at the cell size of the standard layout
    // (pitch 32): the grid's fill, one pixel past the rectangle, and the frame 4 pixels beyond.
    const int left = static_cast<int>(layout.board.left);
    const int top = static_cast<int>(layout.board.top);
    const int width = 32 * shape.columns() + 1;
    const int height = 32 * shape.rows() + 1;
    if (shape != kStandardBoard) {
        // Already fitted: BoardInit leaves it as it is.
        EXPECT_EQ(layout.board.width, width);
        EXPECT_EQ(layout.board.height, height);
    }
    const Box frame{left - 4, top - 4, left + width + 5, top + height + 5};
    EXPECT_GE(frame.left, 0);
    EXPECT_LE(frame.right, layout.clientWidth);
    EXPECT_LE(frame.bottom, layout.clientHeight);

    for (int n = 1; n <= kPieceCount; ++n) {
        const Box box = TrayBox(layout, n);
        EXPECT_GE(box.left, 0) << n;
        EXPECT_GE(box.top, 0) << n;
        EXPECT_LE(box.right, layout.clientWidth) << n;
        EXPECT_LE(box.bottom, layout.clientHeight) << n;
        EXPECT_FALSE(Touch(box, frame)) << "piece " << n << " touches the board";
        for (int m = n + 1; m <= kPieceCount; ++m)
            EXPECT_FALSE(Touch(box, TrayBox(layout, m))) << "pieces " << n << " and " << m;
    }
}

TEST_P(EveryBoardLayout, TheBoardLiesInTheMiddleAtTheTopAsOnTheStandardWindow)
{
    const BoardShape& shape = GetParam().shape;
    if (shape == kStandardBoard)
        GTEST_SKIP() << "laid out by hand";
    const BoardLayout layout = LayoutFor(shape);
    EXPECT_EQ(layout.board.top, 40);
    const int right = layout.clientWidth - static_cast<int>(layout.board.left + layout.board.width);
    EXPECT_LE(std::abs(static_cast<int>(layout.board.left) - right), 1);
    EXPECT_GE(layout.clientWidth, 589);
}

INSTANTIATE_TEST_SUITE_P(Boards, EveryBoardLayout, ::testing::ValuesIn(kBoardKinds),
                         [](const auto& test) { return "board" + std::string(test.param.tag); });

} // namespace
} // namespace ostrivan
