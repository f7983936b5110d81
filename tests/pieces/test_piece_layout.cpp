/*
 * Writes whole boards straight into a started game and checks that the pieces' shapes, corners and
 * flags are rebuilt from the cells. The boards are a complete packing, its mirrors and half turn,
 * and copies with cells of one piece missing. Most tests go through show(), which sets the cells
 * and then runs the layout; the last one calls the search for a single piece directly. Selections,
 * drags and turns made beforehand leave stale state that the layout has to clear.
 */
#include "pieces/GameFixture.h"
#include "support/StandardBoard.h"

#include <optional>

#include <functional>

namespace ostrivan::testing {
namespace {

class PieceLayoutTest : public GameFixture
{
protected:
    // The cells are replaced without any drop, so until the layout runs the piece records still
    // describe the previous board.
    void show(const CellArray& cells)
    {
        game.board.cells = cells;
        PieceLayoutFromBoard(game);
    }
    // Every cell of every placed piece, taken from its control's corner, holds that piece.
    void expectPiecesMatchBoard()
    {
        for (int n = 1; n <= kPieceCount; ++n) {
            SCOPED_TRACE(n);
            const PieceInfo& info = game.piece(n);
            EXPECT_TRUE(info.OnBoard);
            EXPECT_TRUE(RowByRow(info.Shape.cells));
            // Turns a pixel corner back into a one-based cell: x 320 gives (320 - 128) / 32 + 1 =
            // 7. The division drops a remainder, so the comparison with SnapOf below is what
            // catches a corner lying off the grid.
            const int column = static_cast<int>(corner(n).x - kBoardLeft) / kPitch + 1;
            const int row = static_cast<int>(corner(n).y - kBoardTop) / kPitch + 1;
            EXPECT_EQ(corner(n), SnapOf(column, row));
            for (const CellPos& c : info.Shape.cells)
                EXPECT_EQ(game.board.at(column + c.x - 1, row + c.y - 1), n);
            // Cells count from 1 inside the piece's box, so the largest x and y are its width and
            // height.
            int width = 0;
            int height = 0;
            for (const CellPos& c : info.Shape.cells) {
                width = std::max<int>(width, c.x);
                height = std::max<int>(height, c.y);
            }
            EXPECT_EQ(info.Shape.width, width);
            EXPECT_EQ(info.Shape.height, height);
            // The control is 10 pixels larger than the cells each way: the upright piece 2, 1 by 5
            // cells, gives 42 by 170.
            EXPECT_EQ(control(n).width(), 32 * width + 10);
            EXPECT_EQ(control(n).height(), 32 * height + 10);
            EXPECT_FALSE(raised(n));
            EXPECT_FALSE(shadowShown(n));
        }
        EXPECT_TRUE(piecesTakePresses(true));
    }
};

TEST_F(PieceLayoutTest, CompleteBoardPlacesEveryPiece)
{
    // Piece 4 selected and pressed (controls disabled), piece 9 lifted off the board before.
    PointF grip{16, 16};
    ASSERT_TRUE(place(9, SnapOf(1, 1)));
    // Selecting the placed piece again lifts it, and ending the drag without a drop leaves it off
    // the board.
    grip = SelectHeldAt(game, 9, grip);
    PieceDragEnd(game);
    grip = SelectHeldAt(game, 4, grip);
    // The turn gives piece 4 an orientation that the layout must replace with the one on the
    // board.
    PieceRotate(game, 4, 16, 16);
    // Copied after the selections above, which may restack pieces, so the later comparison tests
    // the layout alone.
    const auto stacking = game.stacking();

    show(kSolution);

    EXPECT_EQ(game.SelPiece, 0);
    EXPECT_EQ(PieceCountLoose(game), 0);
    EXPECT_EQ(game.stacking(), stacking);
    expectPiecesMatchBoard();
    // Spot checks against the board drawn out by hand.
    EXPECT_EQ(Picture(game.piece(2)), "# / # / # / # / #");
    EXPECT_EQ(corner(2), SnapOf(1, 1));
    EXPECT_EQ(Picture(game.piece(9)), ".#.. / ####");
    // The corner belongs to the box, not to a cell of the piece: piece 9 starts at column 8 of row
    // 5, and cell (7, 5) holds piece 7.
    EXPECT_EQ(corner(9), SnapOf(7, 5));
    // Compared as a list, so the row-by-row order of the cells counts as well as their places.
    EXPECT_EQ(game.piece(3).Shape.cells, (PieceCells{{{1, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}}}));
}

TEST_F(PieceLayoutTest, NewGameAfterAShownBoardKeepsItsOrientations)
{
    show(kSolution);
    const auto shapes = game.pieces;
    GameReset(game);
    for (int n = 1; n <= kPieceCount; ++n) {
        EXPECT_EQ(game.piece(n).Shape.cells, shapes[static_cast<std::size_t>(n - 1)].Shape.cells);
        EXPECT_FALSE(game.piece(n).OnBoard);
        EXPECT_TRUE(raised(n));
    }
}

// One symmetry of the board in two forms, so that the layout's result can be checked against
// shapes worked out separately.
struct BoardTransform
{
    const char* name;
    // Works backwards: given a cell of the new board, it names the cell of the old board to copy
    // from.
    std::function<CellIndex(int column, int row)> source;
    // Moves a cell within the piece's own box. In the left-right mirror of piece 9, which is 4
    // wide, cell (2, 1) goes to (3, 1).
    std::function<CellPos(CellPos, const PieceInfo&)> cell;
};

// With one-based cells, 11 - c swaps columns 1 and 10, and 7 - r swaps rows 1 and 6. None of the
// three exchanges width and height, which the size checks in the test rely on.
const BoardTransform kTransforms[] = {
    {"left-right mirror",
     [](int c, int r) {
         return CellIndex{11 - c, r};
     },
     [](CellPos p, const PieceInfo& i) {
         return CellPos{static_cast<std::int16_t>(i.Shape.width + 1 - p.x), p.y};
     }},
    {"up-down mirror",
     [](int c, int r) {
         return CellIndex{c, 7 - r};
     },
     [](CellPos p, const PieceInfo& i) {
         return CellPos{p.x, static_cast<std::int16_t>(i.Shape.height + 1 - p.y)};
     }},
    {"half turn",
     [](int c, int r) {
         return CellIndex{11 - c, 7 - r};
     },
     [](CellPos p, const PieceInfo& i) {
         return CellPos{static_cast<std::int16_t>(i.Shape.width + 1 - p.x),
                        static_cast<std::int16_t>(i.Shape.height + 1 - p.y)};
     }},
};

TEST_F(PieceLayoutTest, TransformedBoardReDerivesEveryOrientation)
{
    for (const BoardTransform& t : kTransforms) {
        SCOPED_TRACE(t.name);
        show(kSolution);
        // A copy, since the second show() overwrites the pieces.
        const auto before = game.pieces;
        CellArray transformed{};
        for (int r = 1; r <= kRows; ++r) {
            for (int c = 1; c <= kColumns; ++c) {
                const CellIndex from = t.source(c, r);
                transformed[static_cast<std::size_t>(CellOffset(c, r))] =
                    kSolution[static_cast<std::size_t>(CellOffset(from.column, from.row))];
            }
        }
        show(transformed);
        expectPiecesMatchBoard();
        for (int n = 1; n <= kPieceCount; ++n) {
            SCOPED_TRACE(n);
            const PieceInfo& old = before[static_cast<std::size_t>(n - 1)];
            PieceCells expected{};
            for (std::size_t k = 0; k < 5; ++k)
                expected[k] = t.cell(old.Shape.cells[k], old);
            // Moving the cells can upset their row-by-row order, so they are compared as sets.
            EXPECT_EQ(CellSet(game.piece(n).Shape.cells), CellSet(expected));
            EXPECT_EQ(game.piece(n).Shape.width, old.Shape.width);
            EXPECT_EQ(game.piece(n).Shape.height, old.Shape.height);
            // A symmetric shape must keep its cell list in the same order too. Piece 2 upside down
            // is the same column of five, though its moved cells come out from bottom to top.
            if (CellSet(expected) == CellSet(old.Shape.cells)) {
                EXPECT_EQ(game.piece(n).Shape.cells, old.Shape.cells)
                    << "a shape the transform keeps";
            }
        }
    }
}

// How many of the piece's five cells survive; with fewer than five it cannot be placed.
struct DamageCase
{
    int piece;
    int cellsLeft;
    bool placedBefore; // whether a complete board was shown first
};

constexpr DamageCase kDamage[] = {
    {7, 4, false}, {7, 4, true}, {1, 0, true}, {12, 1, false}, {2, 3, true},
};

TEST_F(PieceLayoutTest, DamagedBoardLeavesTheShortPieceLooseInTheTray)
{
    for (const DamageCase& d : kDamage) {
        SCOPED_TRACE(::testing::Message() << d.piece << " with " << d.cellsLeft);
        // Every round shares one game, so each starts by clearing the board. Orientations carry
        // over from earlier rounds.
        GameReset(game);
        if (d.placedBefore)
            show(kSolution);
        PointF grip{16, 16};
        grip = SelectHeldAt(game, d.piece, grip); // pressed and shadowed beforehand
        // Taken after the press and before the layout, because an incomplete piece must keep
        // exactly this shape.
        const PieceInfo record = game.piece(d.piece);

        CellArray damaged = kSolution;
        int kept = 0;
        for (std::uint8_t& cell : damaged) {
            // The count moves only on cells of this piece, so the first cellsLeft of them in row
            // order stay. For piece 2 with 3 left, rows 1 to 3 of column 1 remain and rows 4 and 5
            // become 0.
            if (cell == d.piece && kept++ >= d.cellsLeft)
                cell = 0;
        }
        show(damaged);

        const PieceInfo& info = game.piece(d.piece);
        EXPECT_FALSE(info.OnBoard);
        EXPECT_EQ(info.Shape.width, record.Shape.width);
        EXPECT_EQ(info.Shape.height, record.Shape.height);
        EXPECT_EQ(info.Shape.cells, record.Shape.cells);
        EXPECT_EQ(corner(d.piece), kTrayPositions[static_cast<std::size_t>(d.piece - 1)]);
        EXPECT_TRUE(raised(d.piece));
        EXPECT_FALSE(shadowShown(d.piece));
        EXPECT_TRUE(piecesTakePresses(true));
        EXPECT_EQ(game.SelPiece, 0);
        // The damage stays with one piece: the other eleven are still placed.
        EXPECT_EQ(PieceCountLoose(game), 1);
        for (int n = 1; n <= kPieceCount; ++n) {
            if (n != d.piece) {
                EXPECT_TRUE(game.piece(n).OnBoard) << n;
            }
        }
    }
}

TEST_F(PieceLayoutTest, FindPieceReportsTheBoxAndCorner)
{
    game.board.cells = kSolution;
    std::optional<FoundPiece> found = BoardFindPiece(game.board, 8);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->shape.width, 2);
    EXPECT_EQ(found->shape.height, 4);
    EXPECT_EQ(found->shape.cells, (PieceCells{{{1, 1}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}}));
    EXPECT_EQ(found->corner, SnapOf(9, 1));

    // A sixth cell of the piece is not looked at.
    game.board.at(1, 6) = 8;
    // Cell (1, 6) comes after the five real cells in row order. Were it counted, the box would be
    // 10 wide and start at column 1.
    found = BoardFindPiece(game.board, 8);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->shape.width, 2);
    EXPECT_EQ(found->corner, SnapOf(9, 1));

    // With every cell 0 the piece is absent, and the search returns an empty optional.
    game.board.cells = {};
    EXPECT_FALSE(BoardFindPiece(game.board, 8));
}

} // namespace
} // namespace ostrivan::testing
