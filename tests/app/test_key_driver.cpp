#include "app/PlayFixture.h"

#include <optional>
#include <vector>

namespace ostrivan::testing {
namespace {

using K = KeyAction;

struct KeyCase
{
    const char* name;
    std::vector<KeyAction> keys;
    int selected;
    int piece; // whose corner and shape are checked
    PointF corner;
    const char* picture;
    bool holding;
    // The option that keeps a loose piece wholly inside the window.
    bool wholly = false;
};

// From a new game, every piece loose. Tray corners: piece 1 (470, 38), 2 (13, 258), 8 (383, 339),
// 11 (273, 304), 12 (11, 32); pitch 32.
const KeyCase kKeyCases[] = {
    {"TabFromNothingTakesPieceOne", {K::Next}, 1, 1, {470, 38}, ".#. / ### / .#.", false},
    {"TabGoesOnByNumber", {K::Next, K::Next}, 2, 2, {13, 258}, "#####", false},
    {"ShiftTabFromNothingTakesTheLast", {K::Previous}, 12, 12, {11, 32}, ".#. / ##. / .##", false},
    {"TabWrapsAround", {K::Previous, K::Next}, 1, 1, {470, 38}, ".#. / ### / .#.", false},
    {"ArrowMovesACell", {K::Next, K::Next, K::Right}, 2, 2, {45, 258}, "#####", true},
    {"ShiftArrowMovesAPixel",
     {K::Next, K::Next, K::NudgeDown, K::NudgeDown, K::NudgeLeft},
     2,
     2,
     {12, 260},
     "#####",
     true},
    {"EnterLetsGoInTheTray",
     {K::Next, K::Next, K::Up, K::Release},
     2,
     2,
     {13, 226},
     "#####",
     false},
    // The turn about the first cell inside the window, (4, 1), leaves the corner at (479, 339);
    // 138 pixels tall it ends at 477, past the bottom edge, with that cell where it was.
    {"TurnAtTheBottomEdge",
     {K::Next, K::Next, K::Next, K::Next, K::Next, K::Next, K::Next, K::Next, K::Turn},
     8,
     8,
     {479, 339},
     "## / .# / .# / .#",
     false},
    // With the option it comes up to 428 - 138.
    {"TurnAtTheBottomEdgeKeptInside",
     {K::Next, K::Next, K::Next, K::Next, K::Next, K::Next, K::Next, K::Next, K::Turn},
     8,
     8,
     {479, 290},
     "## / .# / .# / .#",
     false,
     true},
    // Past the bottom edge, an arrow down moves it no further; one along the edge, or up, still
    // moves it (74 wide, a cell right still ends inside at 585).
    {"AnArrowNeverPushesAPieceFurtherOut",
     {K::Next, K::Next, K::Next, K::Next, K::Next, K::Next, K::Next, K::Next, K::Turn, K::Down,
      K::NudgeDown, K::Right, K::Up},
     8,
     8,
     {511, 307},
     "## / .# / .# / .#",
     true},
    // The mirror moves it right by 96 to 479; 138 wide it ends at 617.
    {"MirrorAtTheRightEdge",
     {K::Previous, K::Previous, K::Previous, K::Previous, K::Previous, K::Mirror},
     8,
     8,
     {479, 339},
     "#... / ####",
     false},
    {"MirrorAtTheRightEdgeKeptInside",
     {K::Previous, K::Previous, K::Previous, K::Previous, K::Previous, K::Mirror},
     8,
     8,
     {451, 339},
     "#... / ####",
     false,
     true},
    // 106 wide, piece 1 stops with its box against the right edge, 589 - 106.
    {"ArrowsStopAtTheRightEdge",
     {K::Next, K::Right, K::Right, K::Right},
     1,
     1,
     {483, 38},
     ".#. / ### / .#.",
     true},
    {"EnterAtTheRightEdgeLeavesThePieceInside",
     {K::Next, K::Right, K::Right, K::Right, K::Release},
     1,
     1,
     {483, 38},
     ".#. / ### / .#.",
     false},
    {"ArrowsStopAtTheTopEdge",
     {K::Previous, K::Up, K::Up, K::Up},
     12,
     12,
     {11, 0},
     ".#. / ##. / .##",
     true},
    // The first cell, (2, 1) of piece 11's box, W = 3, is the pivot: the turn moves the corner by
    // (+32, -32); the move goes on from there.
    {"TurnDuringAMoveKeepsMoving",
     {K::Previous, K::Previous, K::Right, K::Turn, K::Right},
     11,
     11,
     {369, 272},
     "## / ## / .#",
     true},
    {"EscDeselects", {K::Next, K::Deselect}, 0, 1, {470, 38}, ".#. / ### / .#.", false},
    {"ArrowsWithNothingSelectedDoNothing",
     {K::Left, K::Down, K::Release, K::Turn},
     0,
     1,
     {470, 38},
     ".#. / ### / .#.",
     false},
};

class KeyDriving : public PlayFixture, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(KeyDriving, KeysCallTheGamesCommands)
{
    const KeyCase& c = GetParam();
    router.setKeepWhollyInside(c.wholly);
    for (const KeyAction a : c.keys)
        EXPECT_FALSE(key(a));
    EXPECT_EQ(game.SelPiece, c.selected);
    EXPECT_EQ(corner(c.piece), c.corner);
    EXPECT_EQ(Picture(game.piece(c.piece)), c.picture);
    EXPECT_EQ(keys.holding(), c.holding);
    // A move by keys holds no button: the mouse reaches the pieces all the while.
    EXPECT_TRUE(piecesTakePresses(true));
    for (int n = 1; n <= kPieceCount; ++n)
        EXPECT_EQ(shadowShown(n), n == c.selected) << n;
    if (c.selected != 0) {
        EXPECT_EQ(frontPiece(), c.selected);
    }
    EXPECT_EQ(PieceCountLoose(game), kPieceCount);
}

INSTANTIATE_TEST_SUITE_P(FromANewGame, KeyDriving, ::testing::ValuesIn(kKeyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& p) { return p.param.name; });

class KeyDriverTest : public PlayFixture
{
protected:
    // Arrow keys that move the held piece's corner by (dx, dy): whole cells, then pixels.
    void moveBy(int dx, int dy)
    {
        const auto repeat = [this](int count, KeyAction whole, KeyAction back) {
            for (int k = 0; k < std::abs(count); ++k)
                key(count > 0 ? whole : back);
        };
        repeat(dx / kPitch, K::Right, K::Left);
        repeat(dx % kPitch, K::NudgeRight, K::NudgeLeft);
        repeat(dy / kPitch, K::Down, K::Up);
        repeat(dy % kPitch, K::NudgeDown, K::NudgeUp);
    }
};

TEST_F(KeyDriverTest, ArrowsAndEnterPlaceAPieceWhereItFits)
{
    type({K::Next, K::Next});
    moveBy(128 - 13, 40 - 258);
    EXPECT_EQ(corner(2), SnapOf(1, 1));
    EXPECT_FALSE(game.piece(2).OnBoard);
    EXPECT_FALSE(key(K::Release));
    EXPECT_TRUE(game.piece(2).OnBoard);
    EXPECT_EQ(game.SelPiece, 0);
    EXPECT_EQ(cellsOf(2), 5);
    EXPECT_EQ(backPiece(), 2);

    // Piece 3 onto the same cells: refused, it stays loose and selected with its shadow.
    type({K::Next});
    moveBy(static_cast<int>(128 - corner(3).x), static_cast<int>(40 - corner(3).y));
    EXPECT_FALSE(key(K::Release));
    EXPECT_EQ(game.SelPiece, 3);
    EXPECT_FALSE(game.piece(3).OnBoard);
    EXPECT_TRUE(shadowShown(3));
    EXPECT_EQ(corner(3), SnapOf(1, 1));
    EXPECT_TRUE(piecesTakePresses(true));
}

// Tab walks the loose pieces first, in number order, then the placed ones; choosing a placed
// piece leaves it on the board until an arrow, R or M moves it.
TEST_F(KeyDriverTest, TabWalksTheLoosePiecesFirstAndLeavesPlacedOnesWhereTheyAre)
{
    ASSERT_FALSE(dragTo(2, SnapOf(1, 1)));
    ASSERT_FALSE(dragTo(5, SnapOf(1, 2)));
    ASSERT_TRUE(game.piece(2).OnBoard && game.piece(5).OnBoard);
    const CellArray cells = game.board.cells;

    std::vector<int> walked;
    for (int k = 0; k < kPieceCount + 1; ++k) {
        key(K::Next);
        walked.push_back(game.SelPiece);
        EXPECT_EQ(game.board.cells, cells) << "Tab moved a piece";
    }
    EXPECT_EQ(walked, (std::vector<int>{1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 2, 5, 1}));

    std::vector<int> back;
    for (int k = 0; k < 3; ++k) {
        key(K::Previous);
        back.push_back(game.SelPiece);
    }
    EXPECT_EQ(back, (std::vector<int>{5, 2, 12}));
    EXPECT_EQ(PieceCountLoose(game), kPieceCount - 2);
}

TEST_F(KeyDriverTest, AChosenPlacedPieceShowsItsShadowAndStaysOnTheBoard)
{
    ASSERT_FALSE(dragTo(1, SnapOf(5, 3)));
    type({K::Next});
    ASSERT_EQ(game.SelPiece, 2); // the first loose piece
    type({K::Previous});
    EXPECT_EQ(game.SelPiece, 1);
    EXPECT_TRUE(game.piece(1).OnBoard);
    EXPECT_EQ(corner(1), SnapOf(5, 3));
    EXPECT_TRUE(shadowShown(1));
    EXPECT_FALSE(raised(1));
    // Enter leaves it where it is; Esc lets it go, still on the board.
    EXPECT_FALSE(key(K::Release));
    EXPECT_TRUE(game.piece(1).OnBoard);
    key(K::Deselect);
    EXPECT_EQ(game.SelPiece, 0);
    EXPECT_TRUE(game.piece(1).OnBoard);
    EXPECT_FALSE(shadowShown(1));
}

struct TakeOffCase
{
    const char* name;
    KeyAction key;
    PointF corner; // relative to the snap position the piece lay at
    const char* picture;
};

// Piece 1, the plus, placed with its corner at cell (5, 3): the lift takes it 3 pixels up and
// left, and the key then moves or turns it. The turn about its first cell (2, 1), which the turn
// takes to (1, 2), moves the box a cell right and up; the mirror keeps that cell and the box.
const TakeOffCase kTakeOff[] = {
    {"ByAnArrow", K::Right, {kPitch - 3, -3}, ".#. / ### / .#."},
    {"ByAPixel", K::NudgeDown, {-3, -2}, ".#. / ### / .#."},
    {"ByR", K::Turn, {kPitch - 3, -3 - kPitch}, ".#. / ### / .#."},
    {"ByM", K::Mirror, {-3, -3}, ".#. / ### / .#."},
};

class KeysTakeAPlacedPieceOff : public PlayFixture,
                                public ::testing::WithParamInterface<TakeOffCase>
{
};

TEST_P(KeysTakeAPlacedPieceOff, OnlyWhenTheyMoveIt)
{
    const TakeOffCase& c = GetParam();
    ASSERT_FALSE(dragTo(1, SnapOf(5, 3)));
    type({K::Previous}); // the placed pieces come last
    ASSERT_EQ(game.SelPiece, 1);
    ASSERT_TRUE(game.piece(1).OnBoard);
    key(c.key);
    EXPECT_FALSE(game.piece(1).OnBoard);
    EXPECT_EQ(cellsOf(1), 0);
    EXPECT_TRUE(raised(1));
    EXPECT_TRUE(shadowShown(1));
    EXPECT_EQ(frontPiece(), 1);
    EXPECT_EQ(corner(1), (PointF{SnapOf(5, 3).x + c.corner.x, SnapOf(5, 3).y + c.corner.y}));
    EXPECT_EQ(Picture(game.piece(1)), c.picture);
    // Let go where it lies now, it snaps back onto the board.
    EXPECT_FALSE(key(K::Release));
    EXPECT_TRUE(game.piece(1).OnBoard);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeysTakeAPlacedPieceOff, ::testing::ValuesIn(kTakeOff),
                         [](const ::testing::TestParamInfo<TakeOffCase>& p) {
                             return p.param.name;
                         });

// While a piece is moved by keys the view outlines the cells Enter would fill; none while the
// drop would be refused, none once it is let go.
TEST_F(KeyDriverTest, TheDropTargetIsWhereEnterWouldPutThePiece)
{
    ASSERT_FALSE(dragTo(3, SnapOf(7, 1))); // the T's top row on cells 7 to 9
    type({K::Next, K::Next});
    ASSERT_EQ(game.SelPiece, 2);
    EXPECT_FALSE(keys.dropTarget(game)) << "nothing is moved by keys yet";
    moveBy(128 - 13, 40 - 258 + 2); // corner 2 pixels below cell (1, 1)'s crossing
    const std::optional<BoardFit> target = keys.dropTarget(game);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->corner, (CellIndex{1, 1}));
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(target->cells[static_cast<std::size_t>(k)], (CellIndex{1 + k, 1})) << k;

    // Two cells on, the bar would cross piece 3: no target.
    type({K::Right, K::Right});
    EXPECT_FALSE(keys.dropTarget(game));
    type({K::Left});
    ASSERT_TRUE(keys.dropTarget(game));
    EXPECT_EQ(keys.dropTarget(game)->corner, (CellIndex{2, 1}));
    const BoardFit shown = *keys.dropTarget(game);
    EXPECT_FALSE(key(K::Release));
    EXPECT_FALSE(keys.dropTarget(game));
    for (const CellIndex& cell : shown.cells)
        EXPECT_EQ(game.board.at(cell.column, cell.row), 2);
}

TEST_F(KeyDriverTest, EscPutsAPieceOverTheBoardDownWhereItFits)
{
    type({K::Next, K::Next});
    moveBy(128 - 13 + 2 * kPitch + 5, 40 - 258 + kPitch - 4);
    EXPECT_FALSE(key(K::Deselect));
    EXPECT_EQ(game.SelPiece, 0);
    EXPECT_FALSE(keys.holding());
    EXPECT_TRUE(game.piece(2).OnBoard);
    EXPECT_EQ(corner(2), SnapOf(3, 2));
    EXPECT_TRUE(piecesTakePresses(true));
}

TEST_F(KeyDriverTest, KeysDoNothingWhileAMouseButtonIsHeld)
{
    key(K::Next);
    press(5);
    const PositionSnapshot before = PositionCapture(game);
    for (const KeyAction a : {K::Next, K::Right, K::Release, K::Turn, K::Mirror, K::Deselect})
        EXPECT_FALSE(keys.Act(game, router, a, /*mouseHeld=*/true).any());
    EXPECT_TRUE(PositionCapture(game) == before);
    EXPECT_FALSE(keys.holding());
}

TEST_F(KeyDriverTest, TheMouseTakesOverFromAMoveByKeys)
{
    type({K::Next, K::Next, K::Up});
    ASSERT_TRUE(keys.holding());
    // The window lets the keys' move go before it hands on a press of the mouse.
    EXPECT_FALSE(keys.LetGo(game, router).completionQuestion);
    EXPECT_FALSE(keys.holding());
    EXPECT_TRUE(piecesTakePresses(true));
    EXPECT_EQ(corner(2), (PointF{13, 226}));

    press(5);
    EXPECT_EQ(game.SelPiece, 5);
    moveCornerTo({400, 380});
    release();
    // Let go with the pointer inside: where it was put, though 106 tall it reaches past the
    // bottom.
    EXPECT_EQ(corner(5), (PointF{400, 380}));
    EXPECT_FALSE(shadowShown(2));
}

TEST_F(KeyDriverTest, TheLastPieceLaidByKeyAsksTheCompletionQuestion)
{
    game.board.cells = kSolution;
    PieceLayoutFromBoard(game);
    key(K::Next); // piece 1, still on the board
    ASSERT_EQ(PieceCountLoose(game), 0);
    key(K::Up); // off the board, and back
    ASSERT_EQ(PieceCountLoose(game), 1);
    key(K::Down);
    EXPECT_TRUE(key(K::Release));
    EXPECT_EQ(PieceCountLoose(game), 0);

    key(K::Previous); // piece 12
    key(K::Right);
    key(K::Left);
    // Another Tab lets the held piece go first, which completes the board.
    EXPECT_TRUE(key(K::Next));
    EXPECT_EQ(PieceCountLoose(game), 0);
    EXPECT_EQ(game.SelPiece, 0);
}

} // namespace
} // namespace ostrivan::testing
