// A loose piece let go with the pointer outside the window is brought wholly inside, so it can
// always be taken again; otherwise a piece stays where play puts it, unless the player asked to
// keep pieces wholly inside.
#include "app/PlayFixture.h"
#include "app/PlaySteps.h"

namespace ostrivan::testing {
namespace {

struct ReleaseCase
{
    const char* name;
    PointF grip;  // where piece 5 is held, inside its box
    PointF letGo; // corner at the release; the pointer is corner + grip
    PointF lies;  // corner afterwards
    bool overBoard = false;
    bool wholly = false; // the option that keeps every loose piece wholly inside
};

// Piece 5 is 106 x 106 in its start shape, ##. / .#. / .##: grip (16, 16) is on its top-left
// cell, (80, 80) on its bottom-right one. The window is 589 x 428.
constexpr PointF kTopLeft{16, 16};
constexpr PointF kBottomRight{80, 80};

const ReleaseCase kReleases[] = {
    {"Inside", kTopLeft, {300, 300}, {300, 300}},
    {"PointerPastTheLeftEdge", kTopLeft, {-50, 250}, {0, 250}},
    {"PointerPastTheTopEdge", kTopLeft, {20, -30}, {20, 0}},
    {"PointerPastTheRightEdge", kBottomRight, {550, 260}, {483, 260}},
    {"PointerPastTheBottomEdge", kBottomRight, {300, 400}, {300, 322}},
    {"PointerPastACorner", {48, 80}, {-70, 470}, {0, 322}},
    // The pointer on the last column is inside; one pixel further is not.
    {"PointerOnTheLastColumn", kTopLeft, {572, 200}, {572, 200}},
    {"PointerJustPastTheLastColumn", kTopLeft, {573, 200}, {483, 200}},
    // Over the board with its corner's cell above row 1: no drop, and then pulled down.
    {"RefusedOverTheBoardPointerPastTheTop", kTopLeft, {200, -20}, {200, 0}, true},
    // The pointer inside holds a visible cell: the piece stays where it was let go.
    {"PartlyPastTheLeftEdge", kBottomRight, {-50, 250}, {-50, 250}},
    {"PartlyPastTheTopEdge", kBottomRight, {20, -30}, {20, -30}},
    {"PartlyPastTheRightEdge", kTopLeft, {550, 260}, {550, 260}},
    {"PartlyPastTheBottomEdge", kTopLeft, {300, 400}, {300, 400}},
    {"PartlyPastTheRightEdgeKeptInside", kTopLeft, {550, 260}, {483, 260}, false, true},
    {"PartlyPastTheTopEdgeKeptInside", kBottomRight, {20, -30}, {20, 0}, false, true},
    {"InsideKeptInside", kTopLeft, {300, 300}, {300, 300}, false, true},
};

class ReleaseOutside : public PlayFixture, public ::testing::WithParamInterface<ReleaseCase>
{
};

TEST_P(ReleaseOutside, LeavesThePieceWithinReach)
{
    const ReleaseCase& c = GetParam();
    router.setKeepWhollyInside(c.wholly);
    press(5, c.grip);
    moveCornerTo(c.letGo);
    ASSERT_EQ(corner(5), c.letGo);
    EXPECT_FALSE(release());
    EXPECT_EQ(corner(5), c.lies);
    EXPECT_EQ(game.SelPiece, 5);
    EXPECT_TRUE(shadowShown(5));
    EXPECT_FALSE(game.piece(5).OnBoard);
    EXPECT_EQ(PieceOverBoard(game), c.overBoard);
    EXPECT_TRUE(piecesTakePresses(true));
    // The cell it was held by can be pressed again.
    const PointF held{corner(5).x + c.grip.x, corner(5).y + c.grip.y};
    EXPECT_EQ(game.pieceAt(held.x, held.y), 5);
}

INSTANTIATE_TEST_SUITE_P(Edges, ReleaseOutside, ::testing::ValuesIn(kReleases),
                         [](const ::testing::TestParamInfo<ReleaseCase>& p) {
                             return p.param.name;
                         });

class KeepInsideTest : public PlayFixture
{
protected:
    // Piece 2 lying along the top edge, left of the board (its drop fails, column -2), turned
    // upright about its first cell: the turn puts its corner at (0, 5 - 128).
    void turnUnderTheMenuBar()
    {
        press(2);
        moveCornerTo({0, 5});
        release();
        ASSERT_EQ(corner(2), (PointF{0, 5}));
        ASSERT_EQ(game.SelPiece, 2);
        rightClick(2, {16, 16});
        ASSERT_EQ(Picture(game.piece(2)), "# / # / # / # / #");
        EXPECT_EQ(game.SelPiece, 2);
        EXPECT_TRUE(shadowShown(2));
    }
};

TEST_F(KeepInsideTest, ATurnPastTheTopEdgeKeepsTheClickedCellUnderThePointer)
{
    turnUnderTheMenuBar();
    EXPECT_EQ(corner(2), (PointF{0, -123}));
    EXPECT_EQ(game.pieceAt(16, 21), 2);
}

TEST_F(KeepInsideTest, ATurnPastTheTopEdgeComesBackDownWithTheOption)
{
    router.setKeepWhollyInside(true);
    turnUnderTheMenuBar();
    EXPECT_EQ(corner(2), (PointF{0, 0}));
}

TEST_F(KeepInsideTest, APressAfterAReleaseThatNeverCameBringsThePieceBack)
{
    press(5);
    moveCornerTo({-200, -150});
    // The release went to another window; the next press reaches the window surface.
    windowPress();
    EXPECT_EQ(game.SelPiece, 0);
    EXPECT_EQ(corner(5), (PointF{0, 0}));
    EXPECT_FALSE(shadowShown(5));
    EXPECT_TRUE(piecesTakePresses(true));
}

TEST_F(KeepInsideTest, APressAfterAReleaseThatNeverCameLeavesAPieceHeldInside)
{
    // The pointer was last seen inside, on the piece's bottom-right cell.
    press(5, kBottomRight);
    moveCornerTo({-50, 200});
    windowPress();
    EXPECT_EQ(game.SelPiece, 0);
    EXPECT_EQ(corner(5), (PointF{-50, 200}));
    EXPECT_TRUE(piecesTakePresses(true));
}

TEST_F(KeepInsideTest, WithTheOptionAPressAfterAReleaseThatNeverCameBringsAnyPieceInside)
{
    router.setKeepWhollyInside(true);
    press(5, kBottomRight);
    moveCornerTo({-50, 200});
    windowPress();
    EXPECT_EQ(game.SelPiece, 0);
    EXPECT_EQ(corner(5), (PointF{0, 200}));
}

// Turned upright, piece 8 reaches below the window from its tray corner; a new game does not
// move it.
class NewGameAfterATurn : public PlayFixture, public ::testing::WithParamInterface<bool>
{
};

TEST_P(NewGameAfterATurn, LeavesThePiecePartlyOutsideUntilTheOptionMovesIt)
{
    const bool wholly = GetParam();
    router.setKeepWhollyInside(wholly);
    click(8);
    rightClick(8, {16, 40});
    GameReset(game);
    EXPECT_EQ(corner(8), (PointF{383, 339}));
    EXPECT_EQ(control(8).height(), 138);
    // A click on it leaves it there; with the option its release brings it up.
    click(8);
    EXPECT_EQ(corner(8), (PointF{383, wholly ? 290.0F : 339.0F}));
}

INSTANTIATE_TEST_SUITE_P(Option, NewGameAfterATurn, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return p.param ? "KeptInside" : "ByDefault";
                         });

class KeepInsideSteps : public PlayFixture
{
protected:
    PositionSnapshot now() const { return PositionCapture(game); }
    PlaySteps steps{game, router};
};

TEST_F(KeepInsideSteps, TheMoveInsideIsPartOfTheGestureThatCausedIt)
{
    router.setKeepWhollyInside(true);
    const PositionSnapshot start = now();
    // A drag let go with the pointer past the right edge.
    steps.MouseDown(true);
    press(5, kBottomRight);
    moveCornerTo({550, 260});
    release();
    steps.MouseUp(true);
    ASSERT_EQ(corner(5), (PointF{483, 260}));
    const PositionSnapshot released = now();
    // A turn of the same piece at the bottom edge, which the option brings back up.
    steps.MouseDown(true);
    press(5, kBottomRight);
    moveCornerTo({300, 322});
    release();
    steps.MouseUp(true);
    const PositionSnapshot dragged = now();
    steps.MouseDown(true);
    rightClick(5, {80, 80});
    steps.MouseUp(true);
    ASSERT_EQ(corner(5), (PointF{300, 322}));
    ASSERT_NE(Picture(game.piece(5)), "##. / .#. / .##");

    ASSERT_TRUE(steps.Undo());
    EXPECT_TRUE(now() == dragged);
    ASSERT_TRUE(steps.Undo());
    EXPECT_TRUE(now() == released);
    ASSERT_TRUE(steps.Undo());
    EXPECT_TRUE(now() == start);
    EXPECT_FALSE(steps.CanUndo());
    ASSERT_TRUE(steps.Redo());
    EXPECT_TRUE(now() == released);
}

} // namespace
} // namespace ostrivan::testing
