#include "board/PieceShape.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ostrivan {
namespace {

// Piece 8 in its starting shape, ...# / ####.
constexpr PieceShape kEight{4, 2, {{{4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}}};

TEST(PieceShape, QuarterTurnToTheLeftKeepsTheCellOrder)
{
    const PieceShape turned = kEight.rotatedLeft();
    EXPECT_EQ(turned, (PieceShape{2, 4, {{{1, 1}, {2, 4}, {2, 3}, {2, 2}, {2, 1}}}}));
    // The cell clicked at (4, 2) lies at (2, 1) after the turn.
    EXPECT_EQ(kEight.rotatedLeft(CellPos{4, 2}), (CellPos{2, 1}));
    // A pointer on the shadow one past the box maps by the same rule.
    EXPECT_EQ(kEight.rotatedLeft(CellPos{5, 3}), (CellPos{3, 0}));
}

TEST(PieceShape, MirrorFlipsTheColumnsOnly)
{
    EXPECT_EQ(kEight.mirrored(), (PieceShape{4, 2, {{{1, 1}, {4, 2}, {3, 2}, {2, 2}, {1, 2}}}}));
    EXPECT_EQ(kEight.mirrored(CellPos{4, 2}), (CellPos{1, 2}));
}

TEST(PieceShape, FourTurnsOrTwoMirrorsGiveTheShapeBack)
{
    EXPECT_EQ(kEight.rotatedLeft().rotatedLeft().rotatedLeft().rotatedLeft(), kEight);
    EXPECT_EQ(kEight.mirrored().mirrored(), kEight);
    EXPECT_NE(kEight.rotatedLeft().rotatedLeft(), kEight);
}

// Every turn and mirror of each piece, anywhere and listed in any order, is that piece and no
// other; five cells of no piece's shape, cells repeated, or cells too far apart are none.
TEST(PieceShape, TheOrientationsOfEachPieceAreItsOwnOnly)
{
    for (std::size_t n = 0; n < kStandardShapes.size(); ++n) {
        PieceShape form = kStandardShapes[n];
        for (int orientation = 0; orientation < 8; ++orientation) {
            form = orientation == 4 ? form.mirrored() : form.rotatedLeft();
            PieceCells cells = form.cells;
            // Moved to another place on a board and listed back to front.
            for (CellPos& c : cells)
                c = {static_cast<std::int16_t>(c.x + 3), static_cast<std::int16_t>(c.y + 7)};
            std::reverse(cells.begin(), cells.end());
            for (std::size_t m = 0; m < kStandardShapes.size(); ++m) {
                EXPECT_EQ(IsOrientationOf(kStandardShapes[m], cells), m == n)
                    << "piece " << n + 1 << " orientation " << orientation << " as piece " << m + 1;
            }
        }
    }
    const PieceCells notPieces[] = {
        {{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {6, 1}}}, // a gap in the bar
        {{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 3}}}, // a square and a corner apart
        {{{1, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}}, // one cell twice
        {{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 9}}}, // too far apart for any piece
    };
    for (const PieceCells& cells : notPieces) {
        for (const PieceShape& shape : kStandardShapes)
            EXPECT_FALSE(IsOrientationOf(shape, cells));
    }
}

} // namespace
} // namespace ostrivan
