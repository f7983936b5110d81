// The board's outline as a value: its symmetry group found from its cells, and where each
// symmetry takes a cell, up to the 64 cells a board may have.
#include "board/BoardShape.h"

#include <gtest/gtest.h>

#include <bit>
#include <vector>

namespace ostrivan::test {
namespace {

using S = BoardSymmetry;

std::vector<S> Group(const BoardShape& shape)
{
    const SymmetryList list = shape.symmetries();
    return {list.begin(), list.end()};
}

TEST(BoardShape, ItsGroupIsTheRectanglesSymmetriesThatKeepItsBlockedCells)
{
    const std::vector<S> rectangle = {S::MirrorLR, S::Rotate180, S::MirrorUD};
    const std::vector<S> square = {S::MirrorLR,          S::Rotate180, S::MirrorUD,
                                   S::Rotate90,          S::Rotate270, S::MirrorDiagonal,
                                   S::MirrorAntiDiagonal};
    struct Case
    {
        const char* name;
        BoardShape shape;
        std::vector<S> group;
    };
    const BoardShape corner{8, 8, 1};
    const Case cases[] = {
        {"10 x 6", kStandardBoard, rectangle},
        {"3 x 20", kBoard3x20, rectangle},
        {"8 x 8 holed in the middle", kBoard8x8Holed, square},
        {"8 x 8 whole", BoardShape{8, 8}, square},
        // Only the mirror in the diagonal through the blocked corner keeps it.
        {"8 x 8 without its top-left corner", corner, {S::MirrorDiagonal}},
        // The middle column of a 5 x 3 board maps onto itself left to right only.
        {"5 x 3 without its top middle cell", BoardShape{5, 3, ShapeMask{1} << 2}, {S::MirrorLR}},
        {"1 x 1", BoardShape{1, 1}, square},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Group(c.shape), c.group);
    }
}

TEST(BoardShape, EachSymmetryMovesTheTopLeftCornerWhereItBelongs)
{
    // On 8 x 8 (offsets 0..63), with the cell right of the corner to tell the turns apart.
    const BoardShape square{8, 8};
    struct Case
    {
        S symmetry;
        int corner;
        int rightOfCorner;
    };
    const Case cases[] = {
        {S::MirrorLR, 7, 6},   {S::Rotate180, 63, 62},    {S::MirrorUD, 56, 57},
        {S::Rotate90, 56, 48}, // the top row becomes the left column, read upwards
        {S::Rotate270, 7, 15}, {S::MirrorDiagonal, 0, 8}, {S::MirrorAntiDiagonal, 63, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.symmetry));
        EXPECT_EQ(square.map(c.symmetry, 0), c.corner);
        EXPECT_EQ(square.map(c.symmetry, 1), c.rightOfCorner);
        EXPECT_EQ(square.map(c.symmetry, square.open()), square.open());
    }
    // On a rectangle: 10 x 6, the top-left cell.
    EXPECT_EQ(kStandardBoard.map(S::MirrorLR, 0), 9);
    EXPECT_EQ(kStandardBoard.map(S::MirrorUD, 0), 50);
    EXPECT_EQ(kStandardBoard.map(S::Rotate180, 0), 59);
}

TEST(BoardShape, SixtyFourCellsIsTheLimitAndTheirMaskIsTheWholeWord)
{
    EXPECT_EQ(LowCells(64), ~ShapeMask{0});
    EXPECT_EQ(LowCells(60), (ShapeMask{1} << 60) - 1);
    EXPECT_EQ(LowCells(0), ShapeMask{0});
    EXPECT_TRUE((BoardShape{8, 8}.isValid()));
    EXPECT_EQ((BoardShape{8, 8}.open()), ~ShapeMask{0});
    EXPECT_FALSE((BoardShape{13, 5}.isValid()));
    EXPECT_FALSE((BoardShape{0, 6}.isValid()));
    // The holed 8 x 8 keeps 60 cells open, the four in the middle blocked.
    EXPECT_EQ(std::popcount(kBoard8x8Holed.open()), 60);
    for (const int column : {4, 5}) {
        for (const int row : {4, 5})
            EXPECT_FALSE(kBoard8x8Holed.isOpen(column, row));
    }
    EXPECT_TRUE(kBoard8x8Holed.isOpen(3, 4));
    // The cells of the rectangle are the standard board's bytes.
    EXPECT_EQ(kStandardBoard.offset(10, 6), 59);
    EXPECT_EQ(kStandardBoard.bit(1, 2), ShapeMask{1} << 10);
}

} // namespace
} // namespace ostrivan::test
