#include "board/PieceShape.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace ostrivan
