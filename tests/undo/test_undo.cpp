#include "app/PlayFixture.h"
#include "history/Pattern.h"
#include "pieces/PieceTidy.h"

#include <functional>
#include <random>

namespace ostrivan::testing {
namespace {

class UndoTest : public PlayFixture
{
public:
    void showPattern(const CellArray& pattern)
    {
        BoardShow(game.board, pattern);
        PieceLayoutFromBoard(game);
    }
    // Everything a restore must bring back beyond the captured position: the piece records
    // apart from their colours, and what the player sees.
    struct Seen
    {
        PositionSnapshot position;
        std::array<PieceInfo, kPieceCount> pieces;
        std::vector<std::uint32_t> screen;
        bool enabled;
    };
    Seen seen() const
    {
        return {PositionCapture(game), game.pieces, screen(), piecesTakePresses(true)};
    }
    void expectSeen(const Seen& want)
    {
        const Seen got = seen();
        EXPECT_TRUE(got.position == want.position);
        EXPECT_EQ(got.pieces, want.pieces);
        EXPECT_TRUE(got.screen == want.screen) << "the picture differs";
        EXPECT_TRUE(got.enabled);
        EXPECT_EQ(game.SelPiece, want.position.selected);
    }
};

struct StepCase
{
    const char* name;
    std::function<void(UndoTest&)> setUp; // not a step of its own here
    std::function<void(UndoTest&)> act;   // the step
};

// Pieces' tray corners and first cells, worked out from the tray table and the starting shapes:
// piece 2 at (13, 258), piece 3 at (361, 257), piece 8 at (383, 339), piece 11 at (273, 304).
const StepCase kSteps[] = {
    {"drop that places", [](UndoTest&) {},
     [](UndoTest& t) { ASSERT_FALSE(t.dragTo(2, SnapOf(1, 1))); }},
    {"drop that does not fit", [](UndoTest& t) { t.dragTo(2, SnapOf(1, 1)); },
     [](UndoTest& t) { t.dragTo(3, SnapOf(1, 1)); }},
    {"drop in the tray", [](UndoTest&) {},
     [](UndoTest& t) {
         t.dragTo(4, {300, 350});
     }},
    {"drop outside the window", [](UndoTest&) {},
     [](UndoTest& t) {
         t.dragTo(5, {560, 420});
     }},
    {"selection in the tray", [](UndoTest&) {}, [](UndoTest& t) { t.click(11); }},
    {"lift", [](UndoTest& t) { t.dragTo(2, SnapOf(1, 1)); }, [](UndoTest& t) { t.click(2); }},
    {"put back",
     [](UndoTest& t) {
         t.dragTo(2, SnapOf(1, 1));
         t.click(2);
     },
     [](UndoTest& t) { t.click(2); }},
    {"turn", [](UndoTest& t) { t.click(11); },
     [](UndoTest& t) { t.rightClick(11, t.firstCellGrip(11)); }},
    {"mirror", [](UndoTest& t) { t.click(11); },
     [](UndoTest& t) { t.rightClick(11, t.firstCellGrip(11), mouse::kShift); }},
    {"turn at the window's edge", [](UndoTest& t) { t.click(8); },
     [](UndoTest& t) {
         t.rightClick(8, {100, 40});
     }},
    {"press on the background puts the selected piece down",
     [](UndoTest& t) {
         t.dragTo(3, SnapOf(4, 2));
         t.click(3); // lifted: loose over the board, where it fits
     },
     [](UndoTest& t) {
         t.windowPress();
         t.release();
     }},
    {"new game",
     [](UndoTest& t) {
         t.dragTo(2, SnapOf(1, 1));
         t.dragTo(3, SnapOf(2, 1));
         t.click(11);
         t.rightClick(11, t.firstCellGrip(11));
     },
     [](UndoTest& t) { GameReset(t.game); }},
    {"pattern from the history",
     [](UndoTest& t) {
         t.dragTo(6, SnapOf(3, 1));
         t.click(9);
         t.rightClick(9, t.firstCellGrip(9), mouse::kShift);
     },
     [](UndoTest& t) { t.showPattern(kSolution); }},
    {"mirrored pattern from the history", [](UndoTest& t) { t.showPattern(kSolution); },
     [](UndoTest& t) { t.showPattern(PatternMirrorLR(kSolution)); }},
    {"tidying the tray",
     [](UndoTest& t) {
         t.showPattern(PatternRotate180(kSolution));
         GameReset(t.game);
         t.dragTo(2, SnapOf(1, 6));
     },
     [](UndoTest& t) { PieceTidy(t.game); }},
    {"keyboard drag and Enter", [](UndoTest& t) { t.key(KeyAction::Next); },
     [](UndoTest& t) {
         t.type({KeyAction::Left, KeyAction::Left, KeyAction::NudgeDown, KeyAction::Release});
     }},
    {"keyboard lift", [](UndoTest& t) { t.dragTo(1, SnapOf(5, 3)); },
     [](UndoTest& t) { t.key(KeyAction::Next); }},
};

class UndoSteps : public UndoTest, public ::testing::WithParamInterface<StepCase>
{
};

TEST_P(UndoSteps, UndoRestoresTheWholePositionAndRedoReplaysIt)
{
    const StepCase& c = GetParam();
    c.setUp(*this);
    const Seen before = seen();

    ASSERT_TRUE(step([&] { c.act(*this); })) << "the action changed nothing";
    EXPECT_FALSE(keys.holding());
    const Seen after = seen();
    EXPECT_TRUE(undo.CanUndo());
    EXPECT_FALSE(undo.CanRedo());

    ASSERT_TRUE(undoStep());
    expectSeen(before);
    EXPECT_FALSE(undo.CanUndo());
    EXPECT_TRUE(undo.CanRedo());

    ASSERT_TRUE(redoStep());
    expectSeen(after);
    EXPECT_TRUE(undo.CanUndo());
    EXPECT_FALSE(undo.CanRedo());
}

INSTANTIATE_TEST_SUITE_P(EachKind, UndoSteps, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepCase>& param) {
                             std::string name;
                             for (const char ch : std::string(param.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

TEST_F(UndoTest, StepsGoBackOneByOneToTheStartAndForwardAgain)
{
    std::vector<Seen> seenAfter{seen()};
    const std::function<void()> actions[] = {
        [&] { dragTo(2, SnapOf(1, 1)); },
        [&] { click(7); },
        [&] { rightClick(7, firstCellGrip(7)); },
        [&] { dragTo(7, SnapOf(2, 1)); },
        [&] { click(2); },
        [&] { showPattern(kSolution); },
        [&] { GameReset(game); },
        [&] { PieceTidy(game); },
    };
    for (const auto& act : actions) {
        ASSERT_TRUE(step(act));
        seenAfter.push_back(seen());
    }
    for (std::size_t k = seenAfter.size() - 1; k > 0; --k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(undoStep());
        expectSeen(seenAfter[k - 1]);
    }
    EXPECT_FALSE(undoStep());
    for (std::size_t k = 1; k < seenAfter.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(redoStep());
        expectSeen(seenAfter[k]);
    }
    EXPECT_FALSE(redoStep());
}

// A long seeded game of mouse gestures, keys and commands, taken back to the start and replayed
// to the end: every position on the way back and forth is exactly the one that was left.
TEST_F(UndoTest, ALongRandomGameGoesBackAndForthExactly)
{
    std::mt19937 random(20261220);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution(lo, hi)(random); };
    const KeyAction keysToPlay[] = {KeyAction::Next,      KeyAction::Previous, KeyAction::Left,
                                    KeyAction::Right,     KeyAction::Up,       KeyAction::Down,
                                    KeyAction::NudgeLeft, KeyAction::NudgeUp,  KeyAction::Release,
                                    KeyAction::Turn,      KeyAction::Mirror,   KeyAction::Deselect};
    std::vector<Seen> trail{seen()};
    for (int k = 0; k < 250; ++k) {
        const int n = pick(1, kPieceCount);
        const bool recorded = step([&] {
            switch (pick(0, 9)) {
            case 0:
            case 1:
            case 2:
                dragTo(n, SnapOf(pick(0, 10), pick(0, 6)));
                break;
            case 3:
                dragTo(n, {static_cast<float>(pick(-80, 600)), static_cast<float>(pick(-80, 450))});
                break;
            case 4:
                click(n);
                break;
            case 5:
                if (game.SelPiece != 0)
                    rightClick(game.SelPiece, firstCellGrip(game.SelPiece), pick(0, 1));
                break;
            case 6:
            case 7:
                // A few keys, up to and with a release, as one step each would be cut apart by
                // the window; here they are one step together.
                for (int i = pick(1, 4); i > 0; --i)
                    key(keysToPlay[pick(0, 11)]);
                if (keys.holding())
                    keys.LetGo(game, router);
                break;
            case 8:
                if (pick(0, 3) == 0)
                    GameReset(game);
                else
                    PieceTidy(game);
                break;
            default:
                showPattern(pick(0, 1) == 0 ? kSolution : PatternMirrorUD(kSolution));
                break;
            }
        });
        if (recorded)
            trail.push_back(seen());
    }
    ASSERT_GT(trail.size(), 120u);
    for (std::size_t k = trail.size() - 1; k > 0; --k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(undoStep());
        expectSeen(trail[k - 1]);
        if (HasFailure())
            return;
    }
    EXPECT_FALSE(undoStep());
    for (std::size_t k = 1; k < trail.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(redoStep());
        expectSeen(trail[k]);
        if (HasFailure())
            return;
    }
}

TEST_F(UndoTest, NewStepAfterAnUndoDropsTheRedoSteps)
{
    ASSERT_TRUE(step([&] { dragTo(2, SnapOf(1, 1)); }));
    ASSERT_TRUE(step([&] { dragTo(3, SnapOf(2, 1)); }));
    ASSERT_TRUE(undoStep());
    ASSERT_TRUE(undoStep());
    ASSERT_TRUE(undo.CanRedo());

    // A step that changes nothing keeps them.
    EXPECT_FALSE(step([&] {
        windowPress();
        release();
    }));
    EXPECT_TRUE(undo.CanRedo());

    ASSERT_TRUE(step([&] { click(4); }));
    EXPECT_FALSE(undo.CanRedo());
    EXPECT_FALSE(redoStep());
    ASSERT_TRUE(undoStep());
    EXPECT_EQ(game.SelPiece, 0);
    EXPECT_FALSE(undoStep()); // the two drops are gone for good
}

TEST_F(UndoTest, ActionsThatShowNothingNewAreNoSteps)
{
    click(5);
    // Pressing the selected piece again and letting go where it lies changes nothing shown,
    // though it clears the press's own bookkeeping.
    EXPECT_FALSE(step([&] { click(5); }));
    // A right click on a piece that is not selected.
    EXPECT_FALSE(step([&] { rightClick(6, firstCellGrip(6)); }));
    // A new game on a fresh board.
    GameReset(game);
    EXPECT_FALSE(step([&] { GameReset(game); }));
    EXPECT_FALSE(undo.CanUndo());
}

TEST_F(UndoTest, ColoursAreNoPartOfAStep)
{
    ASSERT_TRUE(step([&] { dragTo(2, SnapOf(1, 1)); }));
    const Colour changed = RgbColour(1, 2, 3);
    PieceColorApply(game, 2, changed);
    ASSERT_TRUE(undoStep());
    EXPECT_EQ(game.piece(2).Color, changed);
    EXPECT_EQ(control(2).colour(), changed);
    ASSERT_TRUE(redoStep());
    EXPECT_EQ(game.piece(2).Color, changed);
}

TEST_F(UndoTest, UndoDuringAStepThatNeverEndedTakesItBack)
{
    // The release of this drag never arrived.
    const Seen before = seen();
    undo.Begin(PositionCapture(game));
    press(3);
    moveCornerTo({200, 200});
    ASSERT_TRUE(undoStep());
    expectSeen(before);
    EXPECT_FALSE(undo.stepOpen());
}

// Past the bound the oldest steps go: the history keeps exactly the newest ones, in order, and
// neither stack grows beyond the bound however long the game.
TEST(UndoBound, TheOldestStepsGoFirstAndNeitherStackOutgrowsTheBound)
{
    constexpr std::size_t kLimit = UndoHistory::kDefaultLimit;
    constexpr int kExtra = 7;
    constexpr int kRecorded = static_cast<int>(kLimit) + kExtra;
    const auto position = [](int i) {
        PositionSnapshot p;
        p.pieces[0].left = static_cast<float>(i);
        return p;
    };
    UndoHistory history;
    for (int i = 0; i < kRecorded; ++i) {
        ASSERT_TRUE(history.Record(position(i), position(i + 1)));
        ASSERT_LE(history.undoSteps(), kLimit);
    }
    EXPECT_EQ(history.undoSteps(), kLimit);

    int now = kRecorded;
    while (const std::optional<PositionSnapshot> back = history.Undo(position(now))) {
        ASSERT_EQ(back->pieces[0].left, static_cast<float>(now - 1));
        --now;
    }
    // Steps 0 to kExtra - 1 went; the position after them is as far back as undo reaches.
    EXPECT_EQ(now, kExtra);
    EXPECT_EQ(history.redoSteps(), kLimit);
    while (const std::optional<PositionSnapshot> forward = history.Redo(position(now))) {
        ASSERT_EQ(forward->pieces[0].left, static_cast<float>(now + 1));
        ++now;
    }
    EXPECT_EQ(now, kRecorded);
}

TEST(UndoBound, ASmallBoundKeepsTheNewestSteps)
{
    const auto position = [](int i) {
        PositionSnapshot p;
        p.selected = static_cast<std::int16_t>(i);
        return p;
    };
    UndoHistory history(2);
    for (int i = 0; i < 5; ++i)
        history.Record(position(i), position(i + 1));
    EXPECT_EQ(history.Undo(position(5))->selected, 4);
    EXPECT_EQ(history.Undo(position(4))->selected, 3);
    EXPECT_FALSE(history.Undo(position(3)));
    // Redo keeps the bound as well, and a new step after an undo still drops every redo step.
    EXPECT_EQ(history.redoSteps(), 2u);
    history.Record(position(3), position(9));
    EXPECT_FALSE(history.CanRedo());
}

} // namespace
} // namespace ostrivan::testing
