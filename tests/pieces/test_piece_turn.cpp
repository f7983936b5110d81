#include "pieces/GameFixture.h"

#include <vector>

namespace ostrivan::testing {
namespace {

class PieceTurnTest : public GameFixture
{
protected:
    void select(int n)
    {
        PointF grip{0, 0};
        grip = SelectHeldAt(game, n, grip);
        PieceDragEnd(game);
    }
    // The piece's cell (1-based in its box) under a window point, or {0, 0} where none lies.
    CellPos cellUnder(int n, PointF at) const
    {
        const int x = static_cast<int>(at.x - corner(n).x) / kPitch + 1;
        const int y = static_cast<int>(at.y - corner(n).y) / kPitch + 1;
        for (const CellPos& c : game.piece(n).Shape.cells) {
            if (c.x == x && c.y == y)
                return c;
        }
        return {};
    }
    void rotateAt(int n, PointF at)
    {
        PieceRotate(game, n, at.x - corner(n).x, at.y - corner(n).y);
    }
    void mirrorAt(int n, PointF at)
    {
        PieceMirror(game, n, at.x - corner(n).x, at.y - corner(n).y);
    }
};

TEST_F(PieceTurnTest, TurnOfTheLPieceAboutThePointer)
{
    select(8);
    ASSERT_EQ(corner(8), (PointF{383, 339}));
    PieceRotate(game, 8, 100, 40);

    const PieceInfo& info = game.piece(8);
    EXPECT_EQ(info.Shape.width, 2);
    EXPECT_EQ(info.Shape.height, 4);
    EXPECT_EQ(info.Shape.cells, (PieceCells{{{1, 1}, {2, 4}, {2, 3}, {2, 2}, {2, 1}}}));
    EXPECT_EQ(corner(8), (PointF{447, 371}));
    EXPECT_EQ(control(8).width(), 74);
    EXPECT_EQ(control(8).height(), 138);
    // The clicked cell, at window position (479, 371) before, is cell (2,1) after.
    EXPECT_EQ(cellUnder(8, {479 + 5, 371 + 5}), (CellPos{2, 1}));
    EXPECT_TRUE(shadowShown(8));
    EXPECT_TRUE(raised(8));
    EXPECT_FALSE(info.OnBoard);
    EXPECT_EQ(game.SelPiece, 8);
    EXPECT_EQ(frontPiece(), 8);
}

TEST_F(PieceTurnTest, MirrorOfTheLPieceAboutThePointer)
{
    select(8);
    PieceMirror(game, 8, 100, 40);

    const PieceInfo& info = game.piece(8);
    EXPECT_EQ(info.Shape.width, 4);
    EXPECT_EQ(info.Shape.height, 2);
    EXPECT_EQ(info.Shape.cells, (PieceCells{{{1, 1}, {4, 2}, {3, 2}, {2, 2}, {1, 2}}}));
    EXPECT_EQ(corner(8), (PointF{479, 339}));
    EXPECT_TRUE(shadowShown(8));
}

TEST_F(PieceTurnTest, FourTurnsAndTwoMirrorsAboutAnyCellGiveThePieceBack)
{
    for (int n = 1; n <= kPieceCount; ++n) {
        select(n);
        const PieceInfo start = game.piece(n);
        const PointF startCorner = corner(n);
        for (const CellPos& clicked : start.Shape.cells) {
            SCOPED_TRACE(::testing::Message()
                         << "piece " << n << " cell " << clicked.x << "," << clicked.y);
            // The pointer stays on one screen spot, a few pixels inside the clicked cell.
            const PointF at{startCorner.x + static_cast<float>(kPitch * (clicked.x - 1) + 7),
                            startCorner.y + static_cast<float>(kPitch * (clicked.y - 1) + 25)};
            for (int turn = 1; turn <= 4; ++turn) {
                rotateAt(n, at);
                EXPECT_NE(cellUnder(n, at), (CellPos{})) << "turn " << turn;
            }
            EXPECT_EQ(game.piece(n), start);
            EXPECT_EQ(corner(n), startCorner);
            for (int mirror = 1; mirror <= 2; ++mirror) {
                mirrorAt(n, at);
                EXPECT_NE(cellUnder(n, at), (CellPos{})) << "mirror " << mirror;
            }
            EXPECT_EQ(game.piece(n), start);
            EXPECT_EQ(corner(n), startCorner);
        }
        PieceRelease(game);
    }
}

TEST_F(PieceTurnTest, OnlyTheSelectedPieceTurns)
{
    const auto before = game.pieces;
    const PointF corner8 = corner(8);
    PieceRotate(game, 8, 100, 40); // nothing selected
    PieceMirror(game, 8, 100, 40);
    PieceRotate(game, 0, 100, 40);
    EXPECT_EQ(game.pieces, before);
    select(1);
    const auto selected = game.pieces;
    PieceRotate(game, 8, 100, 40); // another piece selected
    PieceMirror(game, 8, 100, 40);
    EXPECT_EQ(game.pieces, selected);
    EXPECT_EQ(corner(8), corner8);
    EXPECT_EQ(game.SelPiece, 1);
}

TEST_F(PieceTurnTest, CrossTurnedAboutItsCentreStaysPut)
{
    select(1);
    const PointF start = corner(1);
    const auto cells = CellSet(game.piece(1).Shape.cells);
    PieceRotate(game, 1, 48, 48);
    EXPECT_EQ(corner(1), start);
    EXPECT_EQ(CellSet(game.piece(1).Shape.cells), cells);

    // About its top cell the cross swings so that cell keeps its place: it becomes the left arm.
    PieceRotate(game, 1, 48, 16);
    EXPECT_EQ(corner(1), (PointF{start.x + 32, start.y - 32}));
    EXPECT_EQ(CellSet(game.piece(1).Shape.cells), cells);
}

struct PointerCase
{
    float x;
    float expectedShift; // (2 cx - W - 1) x 32 for the five-long bar
};

// The pointer is rounded, a half to even, before it is divided into cells.
constexpr PointerCase kPointerCases[] = {
    {0, -128}, {31.4f, -128}, {31.5f, -64}, {32.5f, -64}, {62.5f, -64}, {63.5f, 0},
    {95, 0},   {96, 64},      {159, 128},   {165, 192}, // on the shadow past the last cell: cx =
                                                        // Width + 1
};

TEST_F(PieceTurnTest, PointerCellRoundsHalfToEvenThenTruncates)
{
    select(2);
    for (const PointerCase& p : kPointerCases) {
        SCOPED_TRACE(p.x);
        const float left = corner(2).x;
        PieceMirror(game, 2, p.x, 5);
        EXPECT_EQ(corner(2).x, left + p.expectedShift);
        EXPECT_EQ(corner(2).y, 258);
    }
}

TEST_F(PieceTurnTest, TurnKeepsTheStackingAndTheDragState)
{
    PointF grip{10, 10};
    grip = SelectHeldAt(game, 8, grip);
    const auto stacking = game.stacking();
    PieceRotate(game, 8, 100, 40);
    EXPECT_EQ(game.stacking(), stacking);
    EXPECT_FALSE(PieceIsLifted(game));
    // The press is still going on: the turn does not hand the mouse back to the controls.
    EXPECT_TRUE(piecesTakePresses(false));
}

} // namespace
} // namespace ostrivan::testing
