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
    std::optional<PointF> pointer = std::nullopt;
    // The option that keeps a loose piece wholly inside the window.
    bool wholly = false;
};

// From a new game. Tray corners: piece 1 (470, 38), 2 (13, 258), 8 (383, 339), 11 (273, 304),
// 12 (11, 32); the pointer lands on the middle of the piece's first cell, pitch 32.
const KeyCase kKeyCases[] = {
    {"TabFromNothingTakesPieceOne",
     {K::Next},
     1,
     1,
     {470, 38},
     ".#. / ### / .#.",
     false,
     PointF{518, 54}},
    {"TabGoesOnByNumber", {K::Next, K::Next}, 2, 2, {13, 258}, "#####", false, PointF{29, 274}},
    {"ShiftTabFromNothingTakesTheLast",
     {K::Previous},
     12,
     12,
     {11, 32},
     ".#. / ##. / .##",
     false,
     PointF{59, 48}},
    {"TabWrapsAround", {K::Previous, K::Next}, 1, 1, {470, 38}, ".#. / ### / .#.", false},
    {"ArrowDragsACell",
     {K::Next, K::Next, K::Right},
     2,
     2,
     {45, 258},
     "#####",
     true,
     PointF{61, 274}},
    {"ShiftArrowDragsAPixel",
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
    // The turn about the pointer's cell (4, 1) leaves the corner at (479, 339); 138 pixels tall
    // it ends at 477, past the bottom edge, with the clicked cell still under the pointer.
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
     std::nullopt,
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
     std::nullopt,
     true},
    // The pointer stops on the window's last column, 588, and the piece with it: the third
    // arrow moves it 6 pixels instead of a cell.
    {"ArrowsStopAtTheRightEdge",
     {K::Next, K::Right, K::Right, K::Right},
     1,
     1,
     {540, 38},
     ".#. / ### / .#.",
     true,
     PointF{588, 54}},
    // Let go with the pointer inside, the piece stays partly past the edge...
    {"EnterAtTheRightEdgeLeavesThePiece",
     {K::Next, K::Right, K::Right, K::Right, K::Release},
     1,
     1,
     {540, 38},
     ".#. / ### / .#.",
     false,
     PointF{588, 54}},
    // ... unless the option keeps it inside.
    {"EnterAtTheRightEdgeKeptInside",
     {K::Next, K::Right, K::Right, K::Right, K::Release},
     1,
     1,
     {483, 38},
     ".#. / ### / .#.",
     false,
     std::nullopt,
     true},
    {"ArrowsStopAtTheTopEdge",
     {K::Previous, K::Up, K::Up, K::Up},
     12,
     12,
     {11, -16},
     ".#. / ##. / .##",
     true,
     PointF{59, 0}},
    // Pointer cell (2, 1) of piece 11's box, W = 3: the turn moves the corner by (+32, -32);
    // the drag then goes on from there.
    {"TurnDuringADragKeepsDragging",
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

TEST_P(KeyDriving, KeysMakeTheMovesOfTheMouse)
{
    const KeyCase& c = GetParam();
    router.setKeepWhollyInside(c.wholly);
    for (const KeyAction a : c.keys)
        EXPECT_FALSE(key(a));
    EXPECT_EQ(game.SelPiece, c.selected);
    EXPECT_EQ(corner(c.piece), c.corner);
    EXPECT_EQ(Picture(game.piece(c.piece)), c.picture);
    EXPECT_EQ(keys.holding(), c.holding);
    // A held drag has the controls disabled, as a held left button has.
    EXPECT_TRUE(allEnabled(!c.holding));
    for (int n = 1; n <= kPieceCount; ++n)
        EXPECT_EQ(shadowShown(n), n == c.selected) << n;
    if (c.selected != 0) {
        EXPECT_EQ(frontPiece(), c.selected);
    }
    if (c.pointer) {
        EXPECT_EQ(keys.pointer(), *c.pointer);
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
    EXPECT_TRUE(allEnabled(true));
}

TEST_F(KeyDriverTest, TabLiftsAPlacedPieceAndTheNextTabPutsItBack)
{
    ASSERT_FALSE(dragTo(1, SnapOf(5, 3)));
    ASSERT_TRUE(game.piece(1).OnBoard);

    key(K::Next);
    EXPECT_EQ(game.SelPiece, 1);
    EXPECT_FALSE(game.piece(1).OnBoard);
    EXPECT_EQ(corner(1), (PointF{SnapOf(5, 3).x - 3, SnapOf(5, 3).y - 3}));
    EXPECT_TRUE(PieceIsLifted(game));
    // On the middle of the first cell, (2, 1), where the piece lies now.
    EXPECT_EQ(keys.pointer(), (PointF{corner(1).x + 48, corner(1).y + 16}));

    key(K::Next);
    EXPECT_EQ(game.SelPiece, 2);
    EXPECT_TRUE(game.piece(1).OnBoard);
    EXPECT_EQ(corner(1), SnapOf(5, 3));
}

TEST_F(KeyDriverTest, EnterOnALiftedPieceWithoutMovingItPutsItBack)
{
    ASSERT_FALSE(dragTo(1, SnapOf(5, 3)));
    key(K::Next);
    ASSERT_FALSE(game.piece(1).OnBoard);
    key(K::Release);
    EXPECT_TRUE(game.piece(1).OnBoard);
    EXPECT_EQ(corner(1), SnapOf(5, 3));
    EXPECT_EQ(game.SelPiece, 0);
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
    EXPECT_TRUE(allEnabled(true));
}

TEST_F(KeyDriverTest, KeysDoNothingWhileAMouseButtonIsHeld)
{
    key(K::Next);
    press(5);
    const PositionSnapshot before = PositionCapture(game);
    for (const KeyAction a : {K::Next, K::Right, K::Release, K::Turn, K::Mirror, K::Deselect})
        EXPECT_FALSE(keys.Act(game, router, a, /*mouseHeld=*/true));
    EXPECT_TRUE(PositionCapture(game) == before);
    EXPECT_FALSE(keys.holding());
}

TEST_F(KeyDriverTest, TheMouseTakesOverFromAKeyboardDrag)
{
    type({K::Next, K::Next, K::Up});
    ASSERT_TRUE(keys.holding());
    ASSERT_TRUE(allEnabled(false));
    // The window lets the keys' drag go before it hands on a press of the mouse.
    EXPECT_FALSE(keys.LetGo(game, router));
    EXPECT_FALSE(keys.holding());
    EXPECT_TRUE(allEnabled(true));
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

struct PastAnEdgeCase
{
    const char* name;
    PointF grip;   // where the mouse holds piece 2 (170 x 42)
    PointF corner; // where the mouse lets it go, with the pointer inside the window
    PointF hold;   // where the keys then take it
};

const PastAnEdgeCase kPastAnEdge[] = {
    // The first three cells' middles lie left of the window: the fourth's is taken.
    {"CellsPastTheLeftEdge", {144, 16}, {-100, 250}, {12, 266}},
    // No cell's middle is inside: the point of the window nearest the first one, still on it.
    {"MiddlesPastTheBottomEdge", {16, 5}, {100, 415}, {116, 427}},
};

class KeysTakeAPiecePastAnEdge : public PlayFixture,
                                 public ::testing::WithParamInterface<PastAnEdgeCase>
{
};

TEST_P(KeysTakeAPiecePastAnEdge, ByAPointInsideTheWindow)
{
    const PastAnEdgeCase& c = GetParam();
    press(2, c.grip);
    moveCornerTo(c.corner);
    release();
    ASSERT_EQ(corner(2), c.corner);
    type({K::Next, K::Previous});
    ASSERT_EQ(game.SelPiece, 2);
    EXPECT_EQ(keys.pointer(), c.hold);
    EXPECT_EQ(game.controls.PieceAt(c.hold.x, c.hold.y), 2);
    EXPECT_EQ(corner(2), c.corner);
    // The arrows drag it from there, and Enter lets it go where they left it.
    type({K::Up, K::Right, K::Release});
    EXPECT_EQ(corner(2), (PointF{c.corner.x + kPitch, c.corner.y - kPitch}));
    EXPECT_EQ(game.SelPiece, 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeysTakeAPiecePastAnEdge, ::testing::ValuesIn(kPastAnEdge),
                         [](const ::testing::TestParamInfo<PastAnEdgeCase>& p) {
                             return p.param.name;
                         });

TEST_F(KeyDriverTest, TheLastPieceLaidByKeyAsksTheCompletionQuestion)
{
    game.board.cells = kSolution;
    PieceLayoutFromBoard(game);
    key(K::Next); // lifts piece 1
    ASSERT_EQ(PieceCountLoose(game), 1);
    key(K::Up);
    key(K::Down);
    EXPECT_TRUE(key(K::Release));
    EXPECT_EQ(PieceCountLoose(game), 0);

    key(K::Previous); // lifts piece 12
    key(K::Right);
    key(K::Left);
    // Another Tab lets the held piece go first, which completes the board.
    EXPECT_TRUE(key(K::Next));
    EXPECT_EQ(PieceCountLoose(game), 0);
    EXPECT_EQ(game.SelPiece, 0);
}

} // namespace
} // namespace ostrivan::testing
