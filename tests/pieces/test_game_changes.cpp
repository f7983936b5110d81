// A command's report of what it changed: every pixel it changes lies in a reported rectangle,
// and the rest of the report says what kind of change it was.
#include "pieces/GameChanges.h"

#include "board/BoardDrawing.h"
#include "pieces/GameFixture.h"
#include "pieces/PieceTidy.h"
#include "support/FilledPicture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace ostrivan::testing {
namespace {

class GameChangesTest : public GameFixture
{
protected:
    // The window as the view paints it: the board, then the pieces back to front.
    FilledPicture screen() const
    {
        FilledPicture picture(game.layout.clientWidth, game.layout.clientHeight,
                              colours::kWindowBackground);
        picture.fill(BoardDrawing(game.board));
        for (const std::int16_t n : game.stacking()) {
            const PixelRect r = game.pieceRect(n);
            picture.fill(PieceDrawing(game.pieceLook(n)), r.x, r.y);
        }
        return picture;
    }

    // Runs the command, which answers its own report, and checks that report against the pixels
    // and against what a comparison of the whole game before and after finds; the report is
    // returned.
    GameChanges run(const std::function<GameChanges()>& command, const std::string& what)
    {
        const FilledPicture before = screen();
        const GameSight sight = SightOf(game);
        const GameChanges changes = command();
        const GameChanges found = ChangesBetween(sight, game);
        const FilledPicture after = screen();
        EXPECT_EQ(changes.completed, found.completed) << what;
        EXPECT_TRUE(changes.cells || !found.cells) << what << ": cells changed unreported";
        EXPECT_TRUE(changes.selection || !found.selection) << what << ": selection unreported";
        EXPECT_EQ(changes.pieces & found.pieces, found.pieces) << what << ": a piece unreported";
        for (int y = 0; y < game.layout.clientHeight; ++y) {
            for (int x = 0; x < game.layout.clientWidth; ++x) {
                if (before.pixel(x, y) == after.pixel(x, y))
                    continue;
                bool told = false;
                for (const PixelRect& r : changes.rects)
                    told = told || r.contains(x, y);
                if (!told) {
                    ADD_FAILURE() << what << ": pixel " << x << "," << y << " changed unreported";
                    return changes;
                }
            }
        }
        return changes;
    }

    PixelRect rectOf(int n) const { return game.pieceRect(n); }
};

TEST_F(GameChangesTest, NothingDoneReportsNothing)
{
    const GameChanges changes = run([] { return GameChanges{}; }, "nothing");
    EXPECT_TRUE(changes.rects.empty());
    EXPECT_FALSE(changes.any());
    EXPECT_FALSE(changes.completed);
}

TEST_F(GameChangesTest, ADragStepReportsTheOldAndNewRectangleOfThePieceOnly)
{
    SelectHeldAt(game, 8, firstCellGrip(8));
    const PixelRect was = rectOf(8);
    const GameChanges changes =
        run([&] { return PieceDrag(game, game.piece(8).Left + 7, game.piece(8).Top + 4); },
            "drag step");
    EXPECT_EQ(changes.rects, (std::vector<PixelRect>{was, rectOf(8)}));
    EXPECT_EQ(changes.pieces, 1u << 7);
    EXPECT_FALSE(changes.cells);
    EXPECT_FALSE(changes.selection);
}

TEST_F(GameChangesTest, ADropReportsTheCellsAndTheSelectionStays)
{
    SelectHeldAt(game, 2, firstCellGrip(2));
    PieceDrag(game, SnapOf(1, 1).x, SnapOf(1, 1).y);
    PieceDragEnd(game);
    const GameChanges changes = run(
        [&] {
            const std::optional<GameChanges> dropped =
                PieceDrop(game, SnapOf(1, 1).x + 10, SnapOf(1, 1).y + 10);
            EXPECT_TRUE(dropped);
            return dropped.value_or(GameChanges{});
        },
        "drop");
    EXPECT_TRUE(changes.cells);
    EXPECT_FALSE(changes.selection);
    EXPECT_NE(changes.pieces & (1u << 1), 0u);
    const GameChanges released = run([&] { return PieceRelease(game); }, "release");
    EXPECT_TRUE(released.selection);
    EXPECT_FALSE(released.cells);
}

// Bringing a piece to the front changes pixels only where it overlaps the pieces it passes.
TEST_F(GameChangesTest, ARestackReportsOnlyTheOverlaps)
{
    // Piece 4 laid over piece 2, then piece 2 brought to the front by a press.
    SelectHeldAt(game, 4, firstCellGrip(4));
    PieceDrag(game, game.piece(2).Left + 20, game.piece(2).Top);
    PieceDragEnd(game);
    PieceRelease(game);
    const GameChanges changes = run([&] { return PieceToFront(game, 2); }, "to the front");
    for (const PixelRect& r : changes.rects) {
        EXPECT_EQ(r.intersected(rectOf(2)), r);
        EXPECT_LT(r.width * r.height, rectOf(2).width * rectOf(2).height);
    }
    EXPECT_FALSE(changes.rects.empty());
}

TEST_F(GameChangesTest, TheLastPiecePlacedCompletesTheBoard)
{
    game.board.cells = kSolution;
    PieceLayoutFromBoard(game);
    const PointF corner = {game.piece(7).Left, game.piece(7).Top};
    // Taken off and put down in the tray.
    SelectHeldAt(game, 7, firstCellGrip(7));
    PieceDrag(game, 10, 300);
    PieceDragEnd(game);
    PieceRelease(game);
    ASSERT_EQ(PieceCountLoose(game), 1);
    SelectHeldAt(game, 7, firstCellGrip(7));
    PieceDrag(game, corner.x, corner.y);
    PieceDragEnd(game);
    const GameChanges changes = run([&] { return PieceRelease(game); }, "last drop");
    EXPECT_TRUE(changes.completed);
    EXPECT_TRUE(changes.cells);
    // Put down by a release of the selection, not let go over the board: no question.
    EXPECT_FALSE(changes.completionQuestion);
    EXPECT_FALSE(run([&] { return GameReset(game); }, "new game").completed);
}

// Random play through every command: no pixel ever changes outside what the command reports.
TEST_F(GameChangesTest, RandomPlayReportsEveryChangedPixel)
{
    std::mt19937 random(17);
    const auto pick = [&random](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    };
    for (int step = 0; step < 300; ++step) {
        const int n = pick(1, kPieceCount);
        const std::string what = "step " + std::to_string(step);
        switch (pick(0, 8)) {
        case 0:
            run(
                [&] {
                    const PointF grip = firstCellGrip(n);
                    game.GripX = grip.x;
                    game.GripY = grip.y;
                    return PieceSelect(game, n);
                },
                what + " select");
            break;
        case 1:
        case 2:
            run(
                [&] {
                    return PieceDrag(game, static_cast<float>(pick(-40, 560)),
                                     static_cast<float>(pick(-40, 400)));
                },
                what + " drag");
            break;
        case 3:
            run(
                [&] {
                    const PointF snap = SnapOf(pick(1, 8), pick(1, 5));
                    GameChanges changes = PieceDrag(game, snap.x, snap.y);
                    PieceDragEnd(game);
                    changes += PieceRelease(game);
                    return changes;
                },
                what + " drop");
            break;
        case 4:
            run([&] { return PieceRotate(game, game.SelPiece, 16, 16); }, what + " turn");
            break;
        case 5:
            run([&] { return PieceMirror(game, game.SelPiece, 16, 16); }, what + " mirror");
            break;
        case 6:
            run(
                [&] {
                    GameChanges changes = PieceChoose(game, n);
                    changes += PieceStep(game, 32, 0);
                    return changes;
                },
                what + " key move");
            break;
        case 7:
            run([&] { return PieceTidy(game); }, what + " tidy");
            break;
        default:
            if (pick(0, 9) == 0)
                run([&] { return GameReset(game); }, what + " new game");
            else
                run([&] { return PieceRelease(game); }, what + " release");
            break;
        }
        if (HasFailure())
            return;
    }
}

} // namespace
} // namespace ostrivan::testing
