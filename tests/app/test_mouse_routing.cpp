/*
 * Drives the mouse router through the fixture's press, move and release helpers and checks what
 * becomes of the selection, the drag, the drop and the stacking. The first test walks one game
 * through a long table of steps, each starting in the state the one before left, so their order
 * matters. The later tests take single rules with exact pixels: grip, snapping, modifiers, a lost
 * release and the moment completion is due. A last parameterized group fixes a piece and tries
 * mouse, keys and commands on it. All of them read the outcome from the shared game and from the
 * controls on screen.
 */
#include "app/PlayFixture.h"
#include "pieces/PieceTidy.h"

#include <cctype>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace ostrivan::testing {
namespace {

// The router alone, driven as the main window drives it.
class MouseRoutingTest : public PlayFixture
{
protected:
    // Collects the numbers of the pieces whose OnBoard flag is set. Pieces are numbered from 1, so
    // the loop includes kPieceCount, and 0 stays free to mean "no piece" in SelPiece and in the
    // expectations.
    std::set<int> placed() const
    {
        std::set<int> on;
        for (int n = 1; n <= kPieceCount; ++n) {
            if (game.piece(n).OnBoard)
                on.insert(n);
        }
        return on;
    }
};

struct Expected
{
    int sel;
    // False while a press is under way: the pieces then take no presses, and the window surface
    // receives them instead.
    bool enabled;
    int shadowed; // the one piece showing its shadow, or 0
    std::set<int> placed;
    int front = 0; // frontmost control, 0 when it does not matter
    // Compared with the corner of piece sel, so give it only in steps where sel is not 0.
    std::optional<PointF> selCorner = std::nullopt;
};

struct Step
{
    const char* what;
    // Steps without a release at their end return false themselves. The lambda returns bool, so
    // use EXPECT_ checks inside it: ASSERT_ compiles only in functions returning void.
    std::function<bool()> act; // answers whether the completion question is due
    Expected expected;
};

// The piece is idle, pressing or selected, and the prefix of each step names the state it starts
// from. Inserting, removing or reordering a step changes the starting point of all that follow.
TEST_F(MouseRoutingTest, SelectionStatesFollowThePressesAndReleases)
{
    const std::set<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const Step steps[] = {
        {"idle: left press on piece 2",
         [&] {
             press(2);
             return false;
         },
         {2, false, 2, {}, 2}},
        {"pressing: move with the left button alone",
         [&] {
             moveCornerTo({133, 45});
             return false;
         },
         {2, false, 2, {}, 2, PointF{133, 45}}},
        {"pressing: move with left and right held",
         [&] {
             // With a second button held the move is no drag, so the corner stays at (133, 45)
             // from the step before.
             moveTo({300, 300}, mouse::kLeft | mouse::kRight);
             return false;
         },
         {2, false, 2, {}, 2, PointF{133, 45}}},
        {"pressing: release over the board, fits",
         [&] {
             moveTo({133 + 16, 45 + 16}, 0); // back over the piece, no button seen: no drag
             return release();
         },
         {0, true, 0, {2}}},
        {"idle: right press on the window surface",
         [&] {
             windowPress(mouse::kRight);
             return release(mouse::kRight);
         },
         {0, true, 0, {2}}},
        {"idle: left press on piece 11",
         [&] {
             // Piece 11 starts as ".## / ###", so its top left cell is empty. The grip (48, 16)
             // hits the second cell of the top row instead.
             press(11, {48, 16});
             return false;
         },
         {11, false, 11, {2}, 11}},
        {"pressing: release in the tray",
         [&] {
             // A release off the board does not end the selection: the piece stays loose where it
             // was left, still selected and with its shadow, and takes presses again.
             moveCornerTo({293, 314});
             return release();
         },
         {11, true, 11, {2}, 11, PointF{293, 314}}},
        {"selected: right click turns it",
         [&] {
             rightClick(11, {48, 16});
             EXPECT_EQ(Picture(game.piece(11)), "## / ## / .#");
             return false;
         },
         {11, true, 11, {2}, 11}},
        {"selected: Shift right click mirrors it",
         [&] {
             rightClick(11, {16, 16}, mouse::kShift);
             EXPECT_EQ(Picture(game.piece(11)), "## / ## / #.");
             return false;
         },
         {11, true, 11, {2}, 11}},
        {"selected: left press on the selected piece",
         [&] {
             press(11, {16, 16});
             return false;
         },
         {11, false, 11, {2}, 11}},
        {"pressing: release over the board, drop fails",
         [&] {
             // Piece 2 is the one piece on the board here and blocks the drop. A failed drop
             // leaves piece 11 selected at the corner where it was released.
             moveCornerTo(SnapOf(1, 1));
             return release();
         },
         {11, true, 11, {2}, 11, SnapOf(1, 1)}},
        {"selected: middle press on the window, no fit",
         [&] {
             // A press on the window ends the selection whether the piece fits or not. Here it
             // does not, so piece 11 stays loose at SnapOf(1, 1) and loses its shadow.
             windowPress(mouse::kMiddle);
             return false;
         },
         {0, true, 0, {2}, 11}},
        {"idle: right click on a piece that is not selected",
         [&] {
             rightClick(11, {16, 16});
             EXPECT_EQ(Picture(game.piece(11)), "## / ## / #.");
             EXPECT_EQ(corner(11), SnapOf(1, 1));
             return false;
         },
         {0, true, 0, {2}, 11}},
        {"idle: left press on piece 11 again",
         [&] {
             press(11, {16, 16});
             return false;
         },
         {11, false, 11, {2}, 11}},
        {"pressing: release on free cells",
         [&] {
             moveCornerTo({130, 75});
             return release();
         },
         {0, true, 0, {2, 11}, 0}},
        {"idle: left press on placed piece 2",
         [&] {
             // Lifting moves the control 3 pixels up and to the left of its place on the grid:
             // from (128, 40) to (125, 37). The piece leaves the board at the press, so only 11
             // remains placed.
             press(2, {16, 16});
             return false;
         },
         {2, false, 2, {11}, 2, PointF{125, 37}}},
        {"pressing: release without moving keeps it lifted",
         [&] { return release(); },
         {2, true, 2, {11}, 2, PointF{125, 37}}},
        {"selected: left press on piece 8 puts 2 down",
         [&] {
             // Pressing another piece first drops the selected one. Piece 2 is only 3 pixels off
             // its old cells, so it lands there again before 8 is selected.
             press(8, {112, 16});
             return false;
         },
         {8, false, 8, {2, 11}, 8}},
        {"pressing: right press on the window puts 8 down",
         [&] {
             // Left 3 pixels off the grid on purpose, so that the check after the window press
             // shows a real drop with snapping.
             moveCornerTo({SnapOf(3, 4).x + 3, SnapOf(3, 4).y + 3});
             windowPress(mouse::kRight);
             EXPECT_EQ(corner(8), SnapOf(3, 4));
             return false;
         },
         {0, true, 0, {2, 8, 11}}},
        {"idle: left release after a press on the background",
         [&] { return release(); },
         {0, true, 0, {2, 8, 11}}},
        {"pressing: new game",
         [&] {
             // A reset in the middle of a press must also end the press: nothing selected, no
             // shadow, pieces taking presses again. Piece 5 remains in front of the others.
             press(5);
             moveCornerTo(SnapOf(6, 2));
             GameReset(game);
             return false;
         },
         {0, true, 0, {}, 5}},
        {"pressing: a stored board is shown",
         [&] {
             press(5);
             // Writing the cells alone moves no control; PieceLayoutFromBoard brings the pieces
             // into line with them and ends the running press as well.
             game.board.cells = kSolution;
             PieceLayoutFromBoard(game);
             return false;
         },
         {0, true, 0, all, 5}},
    };

    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const bool question = step.act();
        const Expected& e = step.expected;
        EXPECT_FALSE(question);
        EXPECT_EQ(game.SelPiece, e.sel);
        EXPECT_TRUE(piecesTakePresses(e.enabled));
        for (int n = 1; n <= kPieceCount; ++n) {
            EXPECT_EQ(shadowShown(n), n == e.shadowed) << "shadow of " << n;
            EXPECT_EQ(raised(n), !game.piece(n).OnBoard) << "look of " << n;
        }
        EXPECT_EQ(placed(), e.placed);
        // Placed pieces lie behind every loose one.
        const auto& order = game.stacking();
        // The stacking order runs from back to front, so its first entries, as many as there are
        // placed pieces, must be exactly those pieces. With all twelve placed the comparison could
        // not fail and is skipped.
        const std::set<int> back(order.begin(), order.begin() + static_cast<long>(e.placed.size()));
        if (e.placed.size() < kPieceCount) {
            EXPECT_EQ(back, e.placed);
        }
        if (e.front != 0) {
            EXPECT_EQ(frontPiece(), e.front);
        }
        if (e.selCorner) {
            EXPECT_EQ(corner(e.sel), *e.selCorner);
        }
        for (int n : e.placed) {
            // The division cuts off the remainder, so a corner 5 pixels off still yields its
            // column. Comparing with the exact SnapOf point then exposes the offset.
            const int column = static_cast<int>(corner(n).x - kBoardLeft) / kPitch + 1;
            const int row = static_cast<int>(corner(n).y - kBoardTop) / kPitch + 1;
            EXPECT_EQ(corner(n), SnapOf(column, row)) << "placed " << n << " on the grid";
        }
    }
}

TEST_F(MouseRoutingTest, RightPressSelectsNothingAndOnlyTakesTheGrip)
{
    const auto pieces = game.pieces;
    const auto stacking = game.stacking();
    router.PieceMouseDown(game, 8, mouse::kRight, 0, 5, 7);
    // There is one grip for all pieces: the press on piece 3 overwrites the (5, 7) that the press
    // on piece 8 left.
    router.PieceMouseDown(game, 3, mouse::kMiddle, 0, 9, 11);
    EXPECT_EQ(game.GripX, 9);
    EXPECT_EQ(game.GripY, 11);
    EXPECT_EQ(game.SelPiece, 0);
    EXPECT_TRUE(piecesTakePresses(true));
    EXPECT_EQ(game.pieces, pieces);
    EXPECT_EQ(game.stacking(), stacking);
    EXPECT_FALSE(shadowShown(8));

    // A press with the right button on the selected piece during its selection: grip only.
    press(8, {112, 16});
    release();
    router.PieceMouseDown(game, 8, mouse::kRight, 0, 20, 30);
    EXPECT_EQ(game.GripX, 20);
    EXPECT_EQ(game.SelPiece, 8);
    EXPECT_TRUE(piecesTakePresses(true));
}

struct ModifierCase
{
    int shift;
    bool mirrors;
};

// The turn comes last: a new game keeps the orientation it leaves.
constexpr ModifierCase kModifiers[] = {
    {mouse::kShift, true},
    {mouse::kCtrl, true},
    {mouse::kAlt, true},
    {mouse::kShift | mouse::kCtrl | mouse::kAlt, true},
    {0, false},
};

TEST_F(MouseRoutingTest, AnyModifierMirrorsAndNoneTurns)
{
    for (const ModifierCase& m : kModifiers) {
        SCOPED_TRACE(m.shift);
        GameReset(game);
        press(8, {112, 16});
        release();
        // The clicked cell stays under the pointer. With 32-pixel cells, (100, 40) is column 3,
        // row 1, counted from 0. Mirroring takes that cell to column 0, so the corner moves from x
        // 383 by 96 to 479. Turning takes it to column 1, row 0, so the corner moves by (64, 32)
        // to (447, 371).
        router.PieceMouseUp(game, 8, mouse::kRight, m.shift, 100, 40);
        EXPECT_EQ(corner(8), (m.mirrors ? PointF{479, 339} : PointF{447, 371}));
        EXPECT_EQ(Picture(game.piece(8)), m.mirrors ? "#... / ####" : "## / .# / .# / .#");
        if (m.mirrors) {
            // Mirrors back, since GameReset would keep the mirrored shape for the next case. The
            // clicked cell now lies in column 0, hence x = 16.
            router.PieceMouseUp(game, 8, mouse::kRight, m.shift, 16, 40);
            EXPECT_EQ(Picture(game.piece(8)), "...# / ####");
        }
    }
}

TEST_F(MouseRoutingTest, ReleasesOfOtherButtonsOnAPieceDoNothing)
{
    press(8, {112, 16});
    release();
    const auto pieces = game.pieces;
    for (const int button : {mouse::kLeft, mouse::kMiddle}) {
        router.PieceMouseUp(game, 8, button, 0, 100, 40);
        router.PieceMouseUp(game, 8, button, mouse::kShift, 100, 40);
    }
    EXPECT_EQ(game.pieces, pieces);
    EXPECT_EQ(corner(8), (PointF{383, 339}));
}

TEST_F(MouseRoutingTest, OnlyTheLeftButtonAloneDrags)
{
    press(4, {16, 16});
    const PointF start = corner(4);
    for (const int buttons : {0, mouse::kRight, mouse::kMiddle, mouse::kLeft | mouse::kRight,
                              mouse::kLeft | mouse::kMiddle, 7}) {
        SCOPED_TRACE(buttons);
        moveTo({400, 400}, buttons);
        EXPECT_EQ(corner(4), start);
    }
    // The left button alone drags: pointer 400 minus grip 16 puts the corner at 384.
    moveTo({400, 400});
    EXPECT_EQ(corner(4), (PointF{384, 384}));

    // Releases of other buttons do not end the drag.
    for (const int button : {mouse::kRight, mouse::kMiddle}) {
        EXPECT_FALSE(release(button));
        EXPECT_TRUE(piecesTakePresses(false));
    }
}

TEST_F(MouseRoutingTest, ClickOnAPlacedPieceLiftsItAndASecondClickPutsItBack)
{
    press(10, {16, 48});
    moveCornerTo(SnapOf(4, 3));
    ASSERT_FALSE(release());
    ASSERT_TRUE(game.piece(10).OnBoard);
    const CellArray placedCells = game.board.cells;

    press(10, {16, 48});
    // The control moved by -3 under a resting pointer, so the grip grows by 3, from (16, 48) to
    // (19, 51). Without that the piece would jump at the first move.
    EXPECT_EQ(game.GripX, 19);
    EXPECT_EQ(game.GripY, 51);
    // The press that lifted the piece ends without a real move, so the release keeps it selected
    // instead of dropping it straight back.
    EXPECT_FALSE(release());
    EXPECT_EQ(corner(10), (PointF{SnapOf(4, 3).x - 3, SnapOf(4, 3).y - 3}));
    EXPECT_EQ(game.SelPiece, 10);
    EXPECT_TRUE(shadowShown(10));
    EXPECT_TRUE(raised(10));
    EXPECT_FALSE(game.piece(10).OnBoard);
    EXPECT_EQ(frontPiece(), 10);
    EXPECT_EQ(game.board.cells, CellArray{});

    // The second press lands on the lifted control where the pointer now is.
    press(10, {19, 51});
    EXPECT_FALSE(release());
    EXPECT_EQ(corner(10), SnapOf(4, 3));
    EXPECT_EQ(game.board.cells, placedCells);
    EXPECT_EQ(game.SelPiece, 0);
    EXPECT_FALSE(raised(10));
    EXPECT_EQ(backPiece(), 10);
}

TEST_F(MouseRoutingTest, MovingALiftedPieceMoreThanTenPixelsDropsIt)
{
    press(2);
    moveCornerTo(SnapOf(1, 1));
    ASSERT_FALSE(release());

    press(2, {16, 16});
    // The lift takes 3 off each of the 9 pixels, leaving 6 + 6 = 12, which is more than ten, so
    // the release drops the piece. An unmoved lift is just 3 + 3 = 6 away and stays up.
    moveTo({m_pointer.x + 9, m_pointer.y + 9}); // 6 + 6 from its place on the board
    EXPECT_FALSE(release());
    EXPECT_TRUE(game.piece(2).OnBoard);
    EXPECT_EQ(corner(2), SnapOf(1, 1));
    EXPECT_EQ(game.SelPiece, 0);

    press(2, {16, 16});
    // 35 less the 3 of the lift is 32, one whole cell to the right.
    moveTo({m_pointer.x + 35, m_pointer.y + 3}); // on to column 2
    EXPECT_FALSE(release());
    EXPECT_EQ(corner(2), SnapOf(2, 1));
    EXPECT_EQ(game.board.at(1, 1), 0);
    EXPECT_EQ(game.board.at(6, 1), 2);
}

TEST_F(MouseRoutingTest, ReleaseDropsAtPointerMinusGripPlusAThird)
{
    press(11, {48, 16});
    // The corner ends 10 left of and 21 below the snap point. A third of a 32-pixel cell, about
    // 10, is added before the cell is chosen, giving 0 and 31: both still inside column 3, row 2.
    // Rounding to the nearest cell would pick row 3.
    moveTo({SnapOf(3, 2).x + 48 - 10, SnapOf(3, 2).y + 16 + 21});
    EXPECT_FALSE(release());
    EXPECT_EQ(corner(11), SnapOf(3, 2));
    EXPECT_EQ(game.board.at(4, 2), 11);
    EXPECT_EQ(game.board.at(3, 3), 11);

    // A release reported elsewhere than the last move: the release point decides the cell.
    press(11, {48, 19});
    moveCornerTo({SnapOf(3, 4).x, SnapOf(3, 4).y});
    // Sets the pointer without sending a move. The extra 3 matches the grip, which grew from (48,
    // 19) to (51, 22) when the placed piece was lifted.
    m_pointer = {SnapOf(5, 4).x + 48 + 3, SnapOf(5, 4).y + 19 + 3};
    EXPECT_FALSE(release());
    EXPECT_EQ(corner(11), SnapOf(5, 4));
    EXPECT_EQ(game.board.at(6, 4), 11);
}

TEST_F(MouseRoutingTest, LostReleaseIsRecoveredByTheNextPress)
{
    // The release happened outside the window and never arrived.
    press(6, {16, 16});
    moveCornerTo({SnapOf(5, 2).x + 4, SnapOf(5, 2).y + 4});
    ASSERT_TRUE(piecesTakePresses(false));
    // The next press, even one over another piece's cell, reaches the window surface.
    const PointF overCross{corner(1).x + 48, corner(1).y + 48};
    // The point lies on piece 1, yet no piece is found there while a press is under way. That is
    // how the next press gets through to the window and can finish the lost drag.
    EXPECT_EQ(game.pieceAt(overCross.x, overCross.y), 0);
    windowPress(mouse::kLeft);
    EXPECT_TRUE(game.piece(6).OnBoard);
    EXPECT_EQ(corner(6), SnapOf(5, 2));
    EXPECT_EQ(game.SelPiece, 0);
    EXPECT_FALSE(shadowShown(6));
    EXPECT_TRUE(piecesTakePresses(true));
    EXPECT_EQ(game.pieceAt(overCross.x, overCross.y), 1);
    EXPECT_FALSE(release());

    // The same with a piece that does not fit where it was left.
    press(4, {16, 16});
    // Piece 6 lies there now, so the drop fails; the piece stays loose on top of it, and the press
    // state still ends.
    moveCornerTo(SnapOf(5, 2));
    windowPress(mouse::kMiddle);
    EXPECT_FALSE(game.piece(4).OnBoard);
    EXPECT_EQ(corner(4), SnapOf(5, 2));
    EXPECT_FALSE(shadowShown(4));
    EXPECT_TRUE(piecesTakePresses(true));
}

TEST_F(MouseRoutingTest, CompletionIsDueExactlyWhenAReleasePlacesTheLastPiece)
{
    game.board.cells = kSolution;
    PieceLayoutFromBoard(game);
    const PointF home = corner(5);

    press(5, {48, 16});
    EXPECT_FALSE(release()); // lifted only
    // Same pointer position as before, measured from the control that the lift moved by 3 pixels.
    press(5, {51, 19});
    EXPECT_TRUE(release()); // put back by the second click

    press(5, {48, 16});
    moveCornerTo({480, 300});
    EXPECT_FALSE(release()); // off the board
    EXPECT_EQ(PieceCountLoose(game), 1);
    press(5, {48, 16});
    // An offset of -5 and +8 still snaps home. The piece was already loose, so this press adds no
    // 3-pixel shift.
    moveCornerTo({home.x - 5, home.y + 8});
    EXPECT_TRUE(release());
    EXPECT_EQ(corner(5), home);
    EXPECT_EQ(game.SelPiece, 0);
    EXPECT_TRUE(piecesTakePresses(true));

    // With two pieces off the board, putting back the first asks nothing, the second does.
    const PointF home9 = corner(9);
    for (const int n : {5, 9}) {
        press(n, {48, 16});
        // The drop points lie well apart, at y = 450 for piece 5 and y = 610 for piece 9, so that
        // a later press meets the intended piece.
        moveCornerTo({470, 250 + 40 * static_cast<float>(n)});
        ASSERT_FALSE(release());
    }
    press(9, {48, 16});
    moveCornerTo(home9);
    EXPECT_FALSE(release());
    EXPECT_EQ(PieceCountLoose(game), 1);
    press(5, {48, 16});
    moveCornerTo(home);
    EXPECT_TRUE(release());

    // A release that fails to drop, with one piece loose, asks nothing.
    press(5, {48, 16});
    // With the other eleven placed, the one hole has the shape and place of piece 5, so one cell
    // to the side cannot fit.
    moveCornerTo({home.x + 32, home.y});
    EXPECT_FALSE(release());
}

// A fixed piece belongs to the set position: whatever the mouse, the keys or a command try, it
// keeps its shape, place and look, and it is never selected.
struct FixedCase
{
    const char* name;
    int piece;
    std::function<void(MouseRoutingTest&)> setUp; // before the piece is fixed
    std::function<void(MouseRoutingTest&)> act;
};

const FixedCase kFixedCases[] = {
    {"a loose piece dragged", 3, [](MouseRoutingTest&) {},
     [](MouseRoutingTest& t) {
         t.dragTo(3, {300, 350});
     }},
    {"a placed piece pressed and dragged", 2,
     [](MouseRoutingTest& t) { ASSERT_FALSE(t.dragTo(2, SnapOf(1, 1))); },
     [](MouseRoutingTest& t) {
         t.press(2);
         t.moveCornerTo({300, 300});
         t.release();
     }},
    {"turned and mirrored", 3, [](MouseRoutingTest&) {},
     [](MouseRoutingTest& t) {
         t.rightClick(3, t.firstCellGrip(3));
         t.rightClick(3, t.firstCellGrip(3), mouse::kShift);
     }},
    {"by keys", 1, [](MouseRoutingTest&) {},
     [](MouseRoutingTest& t) {
         t.type({KeyAction::Next, KeyAction::Right, KeyAction::Turn, KeyAction::Mirror,
                 KeyAction::Release});
     }},
    {"tidied", 3,
     [](MouseRoutingTest& t) {
         t.dragTo(3, {300, 350});
         // Ends the selection that the drag into the tray left, so that piece 3 is not selected at
         // the time it gets fixed.
         t.windowPress();
         t.release();
     },
     [](MouseRoutingTest& t) { PieceTidy(t.game); }},
    {"kept inside", 3, [](MouseRoutingTest& t) { PiecePlace(t.game, 3, 570, 400); },
     [](MouseRoutingTest& t) { EXPECT_FALSE(PieceKeepInside(t.game, 3).any()); }},
};

class FixedPiece : public MouseRoutingTest, public ::testing::WithParamInterface<FixedCase>
{
};

TEST_P(FixedPiece, NoCommandReachesIt)
{
    const FixedCase& c = GetParam();
    c.setUp(*this);
    PieceFixedSet(game, c.piece, true);
    ASSERT_TRUE(PieceIsFixed(game, c.piece));
    // Taken after setUp and after the piece is fixed, so a difference can come only from act.
    const PieceInfo before = game.piece(c.piece);
    const CellArray cells = game.board.cells;
    c.act(*this);
    EXPECT_EQ(game.piece(c.piece), before);
    EXPECT_EQ(game.board.cells, cells);
    // Not compared with 0, because another piece may be selected, as when the keys step on to the
    // next one.
    EXPECT_NE(game.SelPiece, c.piece);
    EXPECT_TRUE(piecesTakePresses(true));
}

// GoogleTest takes no spaces in the names of parameterized cases, so each character that is not a
// letter or digit becomes an underscore: "by keys" turns into "by_keys". The names must stay
// distinct after that.
INSTANTIATE_TEST_SUITE_P(EachCommand, FixedPiece, ::testing::ValuesIn(kFixedCases),
                         [](const ::testing::TestParamInfo<FixedCase>& p) {
                             std::string name;
                             for (const char ch : std::string(p.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

TEST_F(MouseRoutingTest, ANewGameFreesAFixedPiece)
{
    PieceFixedSet(game, 3, true);
    GameReset(game);
    EXPECT_FALSE(PieceIsFixed(game, 3));
    // The drag proves the piece really moves again, beyond the flag being cleared.
    ASSERT_FALSE(dragTo(3, {300, 350}));
    EXPECT_EQ(corner(3), (PointF{300, 350}));
}

} // namespace
} // namespace ostrivan::testing
