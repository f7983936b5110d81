#include "pieces/GameFixture.h"

#include <algorithm>

namespace ostrivan::testing {
namespace {

class PieceMovesTest : public GameFixture
{
protected:
    // Presses piece n, drags its corner to `to` and lets go with the release's drop point.
    bool dropAt(int n, PointF to)
    {
        PointF grip{16, 16};
        grip = SelectHeldAt(game, n, grip);
        PieceDrag(game, to.x, to.y);
        PieceDragEnd(game);
        if (!PieceOverBoard(game))
            return false;
        const float reach = static_cast<float>(game.board.cellSize / 3);
        return PieceDrop(game, to.x + reach, to.y + reach).has_value();
    }
    int cellsOf(int n) const
    {
        return static_cast<int>(std::count(game.board.cells.begin(), game.board.cells.end(), n));
    }
};

struct SnapCase
{
    float left;
    float top;
    bool fits;
    int column;
    int row;
};

// The bar (5 x 1) is dropped with its corner here. A corner from 10 pixels before a grid line to
// 21 after lands in that line's column; column 1 reaches out 41 pixels left of the board.
constexpr SnapCase kSnapCases[] = {
    {128, 40, true, 1, 1},  {87, 40, true, 1, 1},     {86, 40, false, 0, 0},
    {148, 40, true, 1, 1}, // nearer to column 2's line, still column 1
    {149, 40, true, 1, 1},  {148.5f, 40, true, 1, 1}, {149.5f, 40, true, 2, 1},
    {150, 40, true, 2, 1},  {181, 40, true, 2, 1},    {182, 40, true, 3, 1},
    {213, 40, true, 3, 1},  {214, 40, true, 4, 1},    {309, 40, true, 6, 1},
    {310, 40, false, 0, 0}, // column 7 would need columns up to 11
    {128, -1, true, 1, 1},  {128, -2, false, 0, 0},   {128, 61, true, 1, 1},
    {128, 62, true, 1, 2},  {128, 221, true, 1, 6},   {128, 222, false, 0, 0},
    {290, 190, true, 6, 6},
};

TEST_F(PieceMovesTest, DropSnapsToTheCellUnderCornerPlusAThird)
{
    for (const SnapCase& s : kSnapCases) {
        SCOPED_TRACE(::testing::Message() << s.left << "," << s.top);
        const bool placed = dropAt(2, {s.left, s.top});
        PieceRelease(game);
        EXPECT_EQ(placed, s.fits);
        if (s.fits) {
            EXPECT_EQ(corner(2), SnapOf(s.column, s.row));
            for (int c = s.column; c < s.column + 5; ++c)
                EXPECT_EQ(game.board.at(c, s.row), 2);
            EXPECT_FALSE(raised(2));
            EXPECT_EQ(backPiece(), 2);
            EXPECT_TRUE(game.piece(2).OnBoard);
        } else {
            EXPECT_EQ(corner(2), (PointF{s.left, s.top}));
            EXPECT_TRUE(raised(2));
            EXPECT_FALSE(game.piece(2).OnBoard);
            EXPECT_EQ(cellsOf(2), 0);
        }
        GameReset(game);
    }
}

TEST_F(PieceMovesTest, DropOntoAnOccupiedCellChangesNothing)
{
    ASSERT_TRUE(dropAt(2, SnapOf(1, 1)));
    PieceRelease(game);
    const CellArray before = game.board.cells;
    // The P piece's top row (.##) would fall on the bar's cells 2 and 3.
    EXPECT_FALSE(dropAt(11, {SnapOf(1, 1).x + 4, SnapOf(1, 1).y - 6}));
    EXPECT_EQ(game.board.cells, before);
    EXPECT_EQ(game.SelPiece, 11);
    EXPECT_TRUE(shadowShown(11));
    EXPECT_TRUE(raised(11));
    EXPECT_FALSE(game.piece(11).OnBoard);
    EXPECT_EQ(corner(11), (PointF{132, 34}));
    EXPECT_TRUE(piecesTakePresses(true));
    EXPECT_EQ(frontPiece(), 11);
}

TEST_F(PieceMovesTest, APieceOffTheBoardIsNotDropped)
{
    PointF grip{16, 16};
    grip = SelectHeldAt(game, 5, grip);
    PieceDrag(game, 470, 240); // right of the board, below its corner
    PieceDragEnd(game);
    EXPECT_FALSE(PieceOverBoard(game));
    EXPECT_FALSE(PieceDrop(game, 480, 250));
    EXPECT_EQ(game.SelPiece, 5);
    // With nothing selected neither call looks at any piece.
    PieceRelease(game);
    EXPECT_FALSE(PieceOverBoard(game));
    EXPECT_FALSE(PieceDrop(game, 138, 50));
    EXPECT_FALSE(PieceLift(game));
    EXPECT_EQ(PieceCountLoose(game), 12);
}

TEST_F(PieceMovesTest, SelectingAnotherPiecePutsTheFirstDownWhereItLies)
{
    PointF grip{16, 16};
    grip = SelectHeldAt(game, 6, grip);
    PieceDrag(game, SnapOf(8, 4).x + 5, SnapOf(8, 4).y - 7);
    PieceDragEnd(game);
    ASSERT_FALSE(game.piece(6).OnBoard);

    grip = SelectHeldAt(game, 4, grip);
    EXPECT_TRUE(game.piece(6).OnBoard);
    EXPECT_EQ(corner(6), SnapOf(8, 4));
    EXPECT_FALSE(shadowShown(6));
    EXPECT_FALSE(raised(6));
    EXPECT_EQ(backPiece(), 6);
    EXPECT_EQ(frontPiece(), 4);
    EXPECT_EQ(game.SelPiece, 4);
    EXPECT_TRUE(shadowShown(4));

    // One that does not fit stays where it lies and only loses its shadow.
    PieceDrag(game, SnapOf(8, 4).x, SnapOf(8, 4).y);
    PieceDragEnd(game);
    grip = SelectHeldAt(game, 9, grip);
    EXPECT_FALSE(game.piece(4).OnBoard);
    EXPECT_EQ(corner(4), SnapOf(8, 4));
    EXPECT_FALSE(shadowShown(4));
    EXPECT_TRUE(raised(4));
}

TEST_F(PieceMovesTest, PressingTheSelectedPieceAgainNeitherRestacksNorLifts)
{
    ASSERT_TRUE(dropAt(7, SnapOf(1, 1)));
    // The drop leaves the placed piece selected until its caller deselects it.
    ASSERT_EQ(game.SelPiece, 7);
    const auto stacking = game.stacking();
    const auto shown = screen();
    PointF grip{16, 16};
    grip = SelectHeldAt(game, 7, grip);
    EXPECT_EQ(game.stacking(), stacking);
    EXPECT_EQ(screen(), shown); // nothing on screen changed either
    EXPECT_EQ(backPiece(), 7);
    EXPECT_TRUE(game.piece(7).OnBoard);
    EXPECT_EQ(grip, (PointF{16, 16}));
    EXPECT_FALSE(PieceIsLifted(game));
    EXPECT_TRUE(piecesTakePresses(false));
}

struct LiftCase
{
    float dx; // pointer movement after the lifting press
    float dy;
    bool staysLifted;
};

// The distance counts from the piece's place on the board: the lift itself is 3 + 3 = 6.
constexpr LiftCase kLiftCases[] = {
    {0, 0, true},   {7, 3, true},   {13, 3, true}, // exactly 10
    {14, 3, false}, {3, -8, false}, {-5, 3, true}, {-8, 3, false},
};

TEST_F(PieceMovesTest, LiftedPieceCountsAsMovedBeyondTenPixels)
{
    for (const LiftCase& c : kLiftCases) {
        SCOPED_TRACE(::testing::Message() << c.dx << "," << c.dy);
        ASSERT_TRUE(dropAt(3, SnapOf(2, 2)));
        PieceRelease(game);
        PointF grip{40, 16};
        grip = SelectHeldAt(game, 3, grip);
        EXPECT_EQ(grip, (PointF{43, 19}));
        EXPECT_TRUE(PieceIsLifted(game));
        EXPECT_EQ(corner(3), (PointF{SnapOf(2, 2).x - 3, SnapOf(2, 2).y - 3}));
        EXPECT_FALSE(game.piece(3).OnBoard);
        EXPECT_EQ(cellsOf(3), 0);
        PieceDrag(game, corner(3).x + c.dx, corner(3).y + c.dy);
        PieceDragEnd(game);
        EXPECT_EQ(PieceIsLifted(game), c.staysLifted);
        GameReset(game);
    }
}

} // namespace
} // namespace ostrivan::testing
