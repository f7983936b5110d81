// A loose piece is never left partly outside the window: not by a release, not by a turn.
#include "app/PlayFixture.h"

namespace ostrivan::testing {
namespace {

struct ReleaseCase
{
    const char* name;
    int piece;
    PointF letGo; // corner at the release
    PointF lies;  // corner afterwards
    bool overBoard;
};

// Piece 5 is 106 x 106 in its start shape, piece 2 is 170 x 42; the window 589 x 428.
const ReleaseCase kReleases[] = {
    {"Inside", 5, {300, 300}, {300, 300}, false},
    {"PastTheLeftEdge", 5, {-50, 250}, {0, 250}, false},
    {"PastTheTopEdge", 5, {20, -30}, {20, 0}, false},
    {"PastTheRightEdge", 5, {550, 260}, {483, 260}, false},
    {"PastTheBottomEdge", 5, {300, 400}, {300, 322}, false},
    {"PastACorner", 5, {-70, 470}, {0, 322}, false},
    // Over the board with its corner's cell above row 1: no drop, and then pulled down.
    {"RefusedOverTheBoardPastTheTop", 5, {200, -20}, {200, 0}, true},
};

class ReleaseOutside : public PlayFixture, public ::testing::WithParamInterface<ReleaseCase>
{
};

TEST_P(ReleaseOutside, ThePieceLiesWhollyInside)
{
    const ReleaseCase& c = GetParam();
    press(c.piece);
    moveCornerTo(c.letGo);
    ASSERT_EQ(corner(c.piece), c.letGo);
    EXPECT_FALSE(release());
    EXPECT_EQ(corner(c.piece), c.lies);
    EXPECT_EQ(game.SelPiece, c.piece);
    EXPECT_TRUE(shadowShown(c.piece));
    EXPECT_FALSE(game.piece(c.piece).OnBoard);
    EXPECT_EQ(PieceOverBoard(game), c.overBoard);
    EXPECT_TRUE(allEnabled(true));
}

INSTANTIATE_TEST_SUITE_P(Edges, ReleaseOutside, ::testing::ValuesIn(kReleases),
                         [](const ::testing::TestParamInfo<ReleaseCase>& p) {
                             return p.param.name;
                         });

class KeepInsideTest : public PlayFixture
{
};

TEST_F(KeepInsideTest, ATurnUnderTheMenuBarComesBackDown)
{
    // Piece 2 lying along the top edge, left of the board; its drop fails (column -2).
    press(2);
    moveCornerTo({0, 5});
    release();
    ASSERT_EQ(corner(2), (PointF{0, 5}));
    ASSERT_EQ(game.SelPiece, 2);
    // About its first cell the turn would put the corner at (0, 5 - 128), 123 pixels above the
    // window.
    rightClick(2, {16, 16});
    EXPECT_EQ(Picture(game.piece(2)), "# / # / # / # / #");
    EXPECT_EQ(corner(2), (PointF{0, 0}));
    EXPECT_EQ(game.SelPiece, 2);
    EXPECT_TRUE(shadowShown(2));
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
    EXPECT_TRUE(allEnabled(true));
}

TEST_F(KeepInsideTest, APieceThatANewGameLeavesPartlyOutsideStaysThere)
{
    // Turned upright, piece 8 reaches below the window from its tray corner; a new game does
    // not move it, only its next release or turn does.
    click(8);
    rightClick(8, {16, 40});
    GameReset(game);
    EXPECT_EQ(corner(8), (PointF{383, 339}));
    EXPECT_EQ(control(8).height(), 138);
    click(8);
    EXPECT_EQ(corner(8), (PointF{383, 290}));
}

} // namespace
} // namespace ostrivan::testing
