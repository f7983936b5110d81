/*
 * Checks how loose pieces are brought back into order. Tidying returns them to their start shape
 * and tray corner and leaves placed pieces, board cells and stacking as they were; a separate call
 * pushes one loose piece that sticks out of the window back inside. The pattern cases fill the
 * board with a whole solution, loosen pieces by a new game or by lifting them one after another,
 * take snapshots and only then tidy.
 */
#include "pieces/GameFixture.h"
#include "pieces/PieceTidy.h"
#include "support/StandardBoard.h"

#include <algorithm>
#include <vector>

namespace ostrivan::testing {
namespace {

class PieceTidyTest : public GameFixture
{
protected:
    // The cells are written first because the layout call derives the pieces' shapes and places
    // from them.
    void showBoard(const CellArray& cells)
    {
        game.board.cells = cells;
        PieceLayoutFromBoard(game);
    }
    // Presses piece n, drags its corner to `to` and lets go without a drop.
    void liftTo(int n, PointF to)
    {
        PointF grip = firstCellGrip(n);
        grip = SelectHeldAt(game, n, grip);
        PieceDrag(game, to.x, to.y);
        PieceDragEnd(game);
    }
    void expectInTrayAsAtStart(int n)
    {
        SCOPED_TRACE(n);
        const PieceShape& start = kPieceCatalogue[static_cast<std::size_t>(n - 1)];
        const PieceInfo& info = game.piece(n);
        EXPECT_EQ(info.Shape, start);
        EXPECT_FALSE(info.OnBoard);
        EXPECT_EQ(corner(n), kTrayPositions[static_cast<std::size_t>(n - 1)]);
        // The control's size has to follow the restored shape: a bar standing upright is 42 x 170
        // and must be 170 x 42 again.
        EXPECT_EQ(control(n).width(), 32 * start.width + 10);
        EXPECT_EQ(control(n).height(), 32 * start.height + 10);
        EXPECT_TRUE(raised(n));
        EXPECT_FALSE(shadowShown(n));
        EXPECT_EQ(control(n).colour(), TestColour(n));
    }
};

// The solution turned half round, so most pieces lie in an orientation other than their start.
CellArray HalfTurned(const CellArray& cells)
{
    CellArray turned = cells;
    // Reversing the array swaps the first cell with the last, the second with the last but one and
    // so on, which is a half turn of the board. Every piece keeps its five cells, so the result is
    // still a full solution.
    std::reverse(turned.begin(), turned.end());
    return turned;
}

// Without a new game the two lists together name each of the twelve pieces once. With a new game
// both stay empty, and all twelve are expected in the tray.
struct TidyCase
{
    const char* name;
    bool newGame;                // after the pattern: every piece loose, overlapping in the tray
    std::vector<int> lifted;     // then taken off the board and left loose, the last selected
    std::vector<int> stayPlaced; // what remains on the board
};

const TidyCase kTidyCases[] = {
    {"NewGameAfterAPattern", true, {}, {}},
    {"SomeLiftedFromAPattern", false, {3, 8, 11}, {1, 2, 4, 5, 6, 7, 9, 10, 12}},
    {"AllButOneLifted", false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}, {11}},
    {"NothingLoose", false, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
};

// The parameter comes in through the interface class because the fixture is already a test class;
// TestWithParam would add a second test base.
class TidyAfterPattern : public PieceTidyTest, public ::testing::WithParamInterface<TidyCase>
{
};

TEST_P(TidyAfterPattern, LoosePiecesGoBackToTheirStartAndPlacedOnesStay)
{
    const TidyCase& c = GetParam();
    showBoard(HalfTurned(kSolution));
    // A new game keeps orientations, so the pieces reach the tray still half turned and tidying
    // has shapes to restore as well as places.
    if (c.newGame)
        GameReset(game);
    // Row 6, the last, starts at y = 200, so a corner at 300 lies below the board. Selecting the
    // next piece puts the previous one down if it fits, and here it cannot, so each lifted piece
    // stays loose.
    float x = 20;
    for (const int n : c.lifted) {
        liftTo(n, {x, 300});
        x += 20;
    }
    const CellArray cells = game.board.cells;
    std::vector<PieceInfo> placedBefore;
    std::vector<PointF> placedCorners;
    for (const int n : c.stayPlaced) {
        placedBefore.push_back(game.piece(n));
        placedCorners.push_back(corner(n));
    }
    const auto stacking = game.stacking();

    PieceTidy(game);

    EXPECT_EQ(game.SelPiece, 0);
    EXPECT_TRUE(piecesTakePresses(true));
    EXPECT_EQ(game.board.cells, cells);
    EXPECT_EQ(game.stacking(), stacking);
    for (int n = 1; n <= kPieceCount; ++n) {
        if (std::find(c.stayPlaced.begin(), c.stayPlaced.end(), n) == c.stayPlaced.end())
            expectInTrayAsAtStart(n);
    }
    for (std::size_t k = 0; k < c.stayPlaced.size(); ++k) {
        const int n = c.stayPlaced[k];
        SCOPED_TRACE(n);
        EXPECT_EQ(game.piece(n), placedBefore[k]);
        EXPECT_EQ(corner(n), placedCorners[k]);
        EXPECT_FALSE(raised(n));
        EXPECT_FALSE(shadowShown(n));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TidyAfterPattern, ::testing::ValuesIn(kTidyCases),
                         [](const ::testing::TestParamInfo<TidyCase>& p) { return p.param.name; });

TEST_F(PieceTidyTest, ASelectedPieceOverTheBoardIsNotPutDown)
{
    // Lifted and left where it fits: a release would put it back; tidying takes it to the tray.
    PointF grip = firstCellGrip(2);
    grip = SelectHeldAt(game, 2, grip);
    PieceDrag(game, SnapOf(1, 1).x, SnapOf(1, 1).y);
    PieceDragEnd(game);
    // Makes sure the piece really hangs over the empty board, where letting it go could place it;
    // otherwise the checks below would prove little.
    ASSERT_TRUE(PieceOverBoard(game));
    PieceTidy(game);
    expectInTrayAsAtStart(2);
    EXPECT_EQ(std::count(game.board.cells.begin(), game.board.cells.end(), 0), kCellCount);
}

// The limits for the corner are 589 - 106 = 483 across and 428 - 106 = 322 down, both still
// inside. Each axis is limited on its own: (-300, 900) becomes (0, 322), while (484, 10) changes
// only in x.
struct InsideCase
{
    const char* name;
    PointF at;
    PointF expected;
};

// Piece 5 in its start shape: 3 x 3 cells, a control of 106 x 106 in the 589 x 428 window.
const InsideCase kInsideCases[] = {
    {"Inside", {200, 300}, {200, 300}},
    {"TouchingEveryLimit", {0, 0}, {0, 0}},
    {"TouchingRightAndBottom", {483, 322}, {483, 322}},
    {"PastTheLeftEdge", {-40.5f, 200}, {0, 200}},
    {"PastTheTopEdge", {300, -1}, {300, 0}},
    {"PastTheRightEdge", {484, 10}, {483, 10}},
    {"PastTheBottomEdge", {10, 500}, {10, 322}},
    {"PastTwoEdges", {-300, 900}, {0, 322}},
    {"FarOut", {5000, -5000}, {483, 0}},
};

class KeepInside : public PieceTidyTest, public ::testing::WithParamInterface<InsideCase>
{
};

TEST_P(KeepInside, ALoosePieceMovesTheLeastWayIntoTheWindow)
{
    const InsideCase& c = GetParam();
    PiecePlace(game, 5, c.at.x, c.at.y);
    // The result has to report a move exactly when the corner changed, so a piece lying on a limit
    // reports none.
    EXPECT_EQ(PieceKeepInside(game, 5).any(), !(c.at == c.expected));
    EXPECT_EQ(corner(5), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeepInside, ::testing::ValuesIn(kInsideCases),
                         [](const ::testing::TestParamInfo<InsideCase>& p) {
                             return p.param.name;
                         });

TEST_F(PieceTidyTest, APieceOnTheBoardIsNotMoved)
{
    showBoard(kSolution);
    const PointF at = corner(2);
    EXPECT_FALSE(PieceKeepInside(game, 2).any());
    // Number 0 stands for no piece, as when nothing is selected, and has to be accepted without
    // moving anything.
    EXPECT_FALSE(PieceKeepInside(game, 0).any());
    EXPECT_EQ(corner(2), at);
}

} // namespace
} // namespace ostrivan::testing
