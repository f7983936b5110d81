// How play is cut into undo steps: gestures, keys and commands as the main window hands them on.
#include "app/PlayFixture.h"
#include "app/PlaySteps.h"
#include "pieces/PieceTidy.h"

namespace ostrivan::testing {
namespace {

// Runs undo-step tests by calling the step recorder and the game side by side. The recorder is
// told of a press before the game handles it and of a release after, so that whatever happens
// between the two calls falls into one step. Keys and commands go through the recorder alone,
// which carries them out itself. Tests capture positions along the way, then undo and compare: the
// number of undos that succeed shows where the steps were cut.
class PlayStepsTest : public PlayFixture
{
protected:
    // A gesture of the left button alone, as the window reports it.
    void gesture(const std::function<void()>& between)
    {
        // The flag is true for the first button to go down and, in MouseUp, for the last to come
        // up; a button that joins or leaves in between passes false and leaves the step open.
        steps.MouseDown(true);
        between();
        steps.MouseUp(true);
    }
    PositionSnapshot now() const { return PositionCapture(game); }
    void undoAll()
    {
        while (steps.Undo()) {
        }
    }

    const KeyDriver& stepKeys() const { return steps.keys(); }

    // The game and router come from the base fixture, which is constructed first and destroyed
    // last, so they outlive the recorder.
    PlaySteps steps{game, router};
};

TEST_F(PlayStepsTest, AGestureFromPressToLastReleaseIsOneStep)
{
    const PositionSnapshot start = now();
    gesture([&] {
        press(3);
        moveCornerTo({200, 300});
        moveCornerTo(SnapOf(2, 2));
        // Another button pressed and let go during the drag belongs to the same gesture.
        steps.MouseDown(false);
        windowPress(mouse::kRight);
        steps.MouseUp(false);
    });
    // The single undo must jump over both moves and the right press back to the start, leaving
    // nothing further to undo.
    ASSERT_TRUE(steps.CanUndo());
    ASSERT_TRUE(steps.Undo());
    EXPECT_TRUE(now() == start);
    EXPECT_FALSE(steps.CanUndo());
}

TEST_F(PlayStepsTest, AGestureWhoseReleaseNeverCameEndsAtTheNextPress)
{
    const PositionSnapshot start = now();
    steps.MouseDown(true);
    press(3);
    moveCornerTo({200, 300});
    const PositionSnapshot dragged = now();
    // The first gesture got no MouseUp, so this MouseDown has to close its step before the window
    // handles the press. That gives two steps, with the dragged position as the boundary between
    // them.
    gesture([&] {
        windowPress();
        release();
    });
    ASSERT_TRUE(steps.Undo());
    EXPECT_TRUE(now() == dragged);
    ASSERT_TRUE(steps.Undo());
    EXPECT_TRUE(now() == start);
}

TEST_F(PlayStepsTest, AKeyboardDragUpToEnterIsOneStepAndEachTabOne)
{
    const PositionSnapshot start = now();
    steps.Key(KeyAction::Next, false);
    const PositionSnapshot selected = now();
    // These three keys and the Enter after them form one step. With the Tab before and the Tab
    // after, that makes three steps, so the fourth undo below fails.
    for (const KeyAction a : {KeyAction::Down, KeyAction::Down, KeyAction::NudgeLeft})
        steps.Key(a, false);
    EXPECT_TRUE(steps.CanUndo());
    EXPECT_FALSE(steps.Key(KeyAction::Release, false).completionQuestion);
    const PositionSnapshot dropped = now();
    steps.Key(KeyAction::Next, false);

    ASSERT_TRUE(steps.Undo());
    EXPECT_TRUE(now() == dropped);
    ASSERT_TRUE(steps.Undo());
    EXPECT_TRUE(now() == selected);
    ASSERT_TRUE(steps.Undo());
    EXPECT_TRUE(now() == start);
    EXPECT_FALSE(steps.Undo());
}

TEST_F(PlayStepsTest, UndoDuringAKeyboardDragTakesTheDragBackWithoutARelease)
{
    ASSERT_FALSE(dragTo(2, SnapOf(1, 1)));
    steps.Key(KeyAction::Next, false); // piece 1
    const PositionSnapshot selected = now();
    steps.Key(KeyAction::Left, false);
    // The arrow has opened a drag that is still held, so undo has to work on an unfinished step
    // and also end the hold, or the pieces would go on refusing presses.
    ASSERT_TRUE(stepKeys().holding());
    EXPECT_FALSE(steps.CanRedo());
    ASSERT_TRUE(steps.Undo());
    EXPECT_TRUE(now() == selected);
    EXPECT_FALSE(stepKeys().holding());
    EXPECT_TRUE(piecesTakePresses(true));
    EXPECT_TRUE(steps.CanRedo());
    ASSERT_TRUE(steps.Redo());
    // Left moves by one cell of 32 pixels, so redo brings the corner from x 470 back to 438, where
    // the drag stood when it was undone.
    EXPECT_EQ(corner(1), (PointF{470 - 32, 38}));
}

TEST_F(PlayStepsTest, TheMouseLetsAKeyboardDragGoAsAStepOfItsOwn)
{
    steps.Key(KeyAction::Next, false);
    steps.Key(KeyAction::Next, false); // piece 2
    steps.Key(KeyAction::Up, false);
    // Letting go happens inside MouseDown, before the press on piece 7 reaches the game. The drag
    // is therefore closed as its own step and the click becomes the next one.
    steps.MouseDown(true);
    EXPECT_FALSE(stepKeys().holding());
    const PositionSnapshot letGo = now();
    EXPECT_TRUE(piecesTakePresses(true));
    press(7);
    release();
    steps.MouseUp(true);

    ASSERT_TRUE(steps.Undo());
    EXPECT_TRUE(now() == letGo);
    ASSERT_TRUE(steps.Undo());
    EXPECT_EQ(game.SelPiece, 2);
    // The second undo takes back the Up arrow but not the Tabs, so piece 2 is still selected at
    // its tray position.
    EXPECT_EQ(corner(2), (PointF{13, 258}));
}

TEST_F(PlayStepsTest, KeysWhileAMouseButtonIsHeldAreNoSteps)
{
    steps.MouseDown(true);
    press(4);
    // The second argument says that a mouse button is held. Such keys change neither the selection
    // nor the hold, and the gesture stays the only step.
    EXPECT_FALSE(steps.Key(KeyAction::Next, true).completionQuestion);
    EXPECT_FALSE(steps.Key(KeyAction::Right, true).completionQuestion);
    EXPECT_FALSE(stepKeys().holding());
    EXPECT_EQ(game.SelPiece, 4);
    release();
    steps.MouseUp(true);
    ASSERT_TRUE(steps.Undo());
    EXPECT_FALSE(steps.Undo());
}

TEST_F(PlayStepsTest, ACommandIsAStepWhenItChangesSomething)
{
    // Resetting a fresh game leaves the position as it was, so no step is recorded.
    EXPECT_FALSE(steps.Command([&] { GameReset(game); }).completionQuestion);
    EXPECT_FALSE(steps.CanUndo());
    gesture([&] { dragTo(5, SnapOf(4, 4)); });
    steps.Command([&] { PieceTidy(game); }); // piece 5 is placed: nothing moves
    steps.Command([&] { GameReset(game); });
    ASSERT_TRUE(steps.Undo());
    EXPECT_TRUE(game.piece(5).OnBoard);
    ASSERT_TRUE(steps.Undo());
    EXPECT_FALSE(game.piece(5).OnBoard);
    EXPECT_FALSE(steps.Undo());
}

TEST_F(PlayStepsTest, ACommandDuringAMouseGestureBelongsToItsStep)
{
    const PositionSnapshot start = now();
    steps.MouseDown(true);
    press(3);
    moveCornerTo({200, 300});
    // With the mouse held, the command joins the open gesture instead of cutting it, so one undo
    // takes back the drag, the tidying and the later move together.
    steps.Command([&] { PieceTidy(game); }, /*mouseHeld=*/true);
    moveCornerTo({250, 320});
    release();
    steps.MouseUp(true);
    const PositionSnapshot end = now();
    ASSERT_TRUE(steps.Undo());
    EXPECT_TRUE(now() == start);
    EXPECT_FALSE(steps.Undo());
    ASSERT_TRUE(steps.Redo());
    EXPECT_TRUE(now() == end);
}

TEST_F(PlayStepsTest, ACommandLetsAKeyboardDragGoFirst)
{
    steps.Key(KeyAction::Next, false);
    steps.Key(KeyAction::Next, false);
    steps.Key(KeyAction::Up, false);
    steps.Command([&] { PieceTidy(game); });
    EXPECT_FALSE(stepKeys().holding());
    EXPECT_EQ(corner(2), (PointF{13, 258}));
    ASSERT_TRUE(steps.Undo()); // the tidying
    // Up had moved the piece from y 258 to 226 and tidying returned it to 258. Undoing only the
    // tidying shows 226 again, which proves that the drag was closed as a separate step first.
    EXPECT_EQ(corner(2), (PointF{13, 226}));
    EXPECT_EQ(game.SelPiece, 2);
}

// Which completions of the board ask the completion question: a drop by letting go (a left
// release, Enter) does; a piece put down because the player pressed elsewhere, Esc, Tab, a
// command or redo completes the board without asking.
TEST_F(PlayStepsTest, OnlyADropByLettingGoAsksTheCompletionQuestion)
{
    struct Case
    {
        const char* what;
        std::function<GameChanges()> act;
        bool completed;
        bool question;
    };
    const Case cases[] = {
        {"a left press and release over its place",
         [&] {
             // The release point is the piece's corner plus the grip, exactly where the pointer
             // holds it, so the piece drops without having moved.
             press(7);
             return router.WindowMouseUp(game, mouse::kLeft, 0, game.piece(7).Left + game.GripX,
                                         game.piece(7).Top + game.GripY);
         },
         true, true},
        {"an arrow there and back, then Enter",
         [&] {
             // The two nudges cancel out in position but leave the piece held, which gives Enter
             // something to let go. Changes are summed so that the drop's flags reach the checks.
             GameChanges changes = steps.Key(KeyAction::NudgeRight, false);
             changes += steps.Key(KeyAction::NudgeLeft, false);
             changes += steps.Key(KeyAction::Release, false);
             return changes;
         },
         true, true},
        {"a press on the window",
         [&] { return router.WindowMouseDown(game, mouse::kLeft, 0, 5, 5); }, true, false},
        {"Esc", [&] { return steps.Key(KeyAction::Deselect, false); }, true, false},
        {"Tab", [&] { return steps.Key(KeyAction::Next, false); }, true, false},
        {"a press on a placed piece, which it lifts", [&] { return PieceSelect(game, 1); }, false,
         false},
        {"a command", [&] { return steps.Command([&] { PieceRelease(game); }); }, true, false},
        {"redo of a command that completed it",
         [&] {
             steps.Command([&] { PieceRelease(game); });
             // Undo makes piece 7 loose again, so that redo is what completes the board.
             EXPECT_TRUE(steps.Undo());
             return steps.Redo().value_or(GameChanges{});
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one game, so each starts from a reset and a solved board with a single
        // loose piece, one drop away from completion.
        GameReset(game);
        game.board.cells = kSolution;
        PieceLayoutFromBoard(game);
        // Piece 7 lifted off its place and held still: selected, loose, over its own cells.
        SelectHeldAt(game, 7, firstCellGrip(7));
        PieceDragEnd(game);
        ASSERT_EQ(PieceCountLoose(game), 1);
        const GameChanges changes = c.act();
        // Completion is checked twice, from the game's own count of loose pieces and from the
        // reported changes, so a wrong report cannot hide behind a right board.
        EXPECT_EQ(PieceCountLoose(game) == 0, c.completed);
        EXPECT_EQ(changes.completed, c.completed);
        EXPECT_EQ(changes.completionQuestion, c.question);
    }
}

} // namespace
} // namespace ostrivan::testing
