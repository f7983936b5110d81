// A command's report of what it changed: every pixel it changes lies in a reported rectangle,
// and the rest of the report says what kind of change it was.
#include "pieces/GameChanges.h"

#include "board/BoardDrawing.h"
#include "pieces/GameFixture.h"
#include "pieces/PieceTidy.h"
#include "support/FilledPicture.h"

#include <gtest/gtest.h>

#include <functional>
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

    // Runs the command and checks its report against the pixels; the report is returned.
    GameChanges run(const std::function<void()>& command, const std::string& what)
    {
        const FilledPicture before = screen();
        const GameChanges changes = Tracked(game, command);
        const FilledPicture after = screen();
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
    const GameChanges changes = run([] {}, "nothing");
    EXPECT_TRUE(changes.rects.empty());
    EXPECT_FALSE(changes.any());
    EXPECT_FALSE(changes.completed);
}

TEST_F(GameChangesTest, ADragStepReportsTheOldAndNewRectangleOfThePieceOnly)
{
    SelectHeldAt(game, 8, firstCellGrip(8));
    const PixelRect was = rectOf(8);
    const GameChanges changes =
        run([&] { PieceDrag(game, game.piece(8).Left + 7, game.piece(8).Top + 4); }, "drag step");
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
        [&] { ASSERT_TRUE(PieceDrop(game, SnapOf(1, 1).x + 10, SnapOf(1, 1).y + 10)); }, "drop");
    EXPECT_TRUE(changes.cells);
    EXPECT_FALSE(changes.selection);
    EXPECT_NE(changes.pieces & (1u << 1), 0u);
    const GameChanges released = run([&] { PieceRelease(game); }, "release");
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
    const GameChanges changes = run([&] { PieceToFront(game, 2); }, "to the front");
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
    const GameChanges changes = run([&] { PieceRelease(game); }, "last drop");
    EXPECT_TRUE(changes.completed);
    EXPECT_TRUE(changes.cells);
    EXPECT_FALSE(run([&] { GameReset(game); }, "new game").completed);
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
            run([&] { SelectHeldAt(game, n, firstCellGrip(n)); }, what + " select");
            break;
        case 1:
        case 2:
            run(
                [&] {
                    PieceDrag(game, static_cast<float>(pick(-40, 560)),
                              static_cast<float>(pick(-40, 400)));
                },
                what + " drag");
            break;
        case 3:
            run(
                [&] {
                    const PointF snap = SnapOf(pick(1, 8), pick(1, 5));
                    PieceDrag(game, snap.x, snap.y);
                    PieceDragEnd(game);
                    PieceRelease(game);
                },
                what + " drop");
            break;
        case 4:
            run([&] { PieceRotate(game, game.SelPiece, 16, 16); }, what + " turn");
            break;
        case 5:
            run([&] { PieceMirror(game, game.SelPiece, 16, 16); }, what + " mirror");
            break;
        case 6:
            run(
                [&] {
                    PieceChoose(game, n);
                    PieceStep(game, 32, 0);
                },
                what + " key move");
            break;
        case 7:
            run([&] { PieceTidy(game); }, what + " tidy");
            break;
        default:
            if (pick(0, 9) == 0)
                run([&] { GameReset(game); }, what + " new game");
            else
                run([&] { PieceRelease(game); }, what + " release");
            break;
        }
        if (HasFailure())
            return;
    }
}

} // namespace
} // namespace ostrivan::testing
