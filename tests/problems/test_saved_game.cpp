/*
 * Checks that a game part way through a problem survives being written to a file and read back,
 * and that nothing else is accepted as one. The fixture lays a problem and moves one loose piece;
 * saved() adds the problem's kind, the hint flag and the clock. From there the tests go through
 * encoding, the in-memory disk, decoding and RestoreGame into a second game, then try damaged
 * bytes, impossible contents and failing disk calls.
 */
#include "board/BoardDrawing.h"
#include "pieces/GameFixture.h"
#include "pieces/PieceTidy.h"
#include "problems/ProblemSetup.h"
#include "problems/SavedGameFile.h"
#include "solver/TilingsFixture.h"
#include "support/MemoryFileSystem.h"
#include "undo/PositionSnapshot.h"

#include <functional>

namespace ostrivan::testing {
namespace {

// A game part way through a problem: laid pieces, one loose piece turned and moved, the clock
// running.
class SavedGameTest : public GameFixture
{
protected:
    SavedGameTest()
    {
        // Every piece turned first: a problem starts from the starting shapes all the same.
        for (int n = 1; n <= kPieceCount; ++n)
            turn(n);
        std::mt19937 random(5);
        problem = *MakeProblem(test::AllTilings(), 6, random);
        ProblemLay(game, problem);
        // The lowest set bit is the first loose piece. Pieces count from 1 and bits from 0, so bit
        // 3 means piece 4.
        loose = std::countr_zero(problem.loose) + 1;
        // Turned, and put at a corner with fractions of a pixel, so the file has to keep both
        // orientation and exact place.
        turn(loose);
        PiecePlace(game, loose, 201.5f, 12.25f);
    }

    void turn(int n)
    {
        // Read before the shape changes, so that the piece is shown again at the corner it had.
        const PointF at = corner(n);
        game.piece(n).Shape = game.piece(n).Shape.rotatedLeft();
        PieceFormat(game, n);
        PieceShow(game, n, at.x, at.y, false);
    }

    SavedGame saved() const
    {
        // The position comes from the game; the problem's kind, the hint flag and the clock are
        // filled in here. A daily problem has to be at the Normal level, or decoding refuses it.
        SavedGame kept = SaveGame(game);
        kept.problem = {ProblemKind::Source::Daily, ProblemLevel::Normal, {2026, 12, 20}};
        kept.hinted = true;
        kept.clockPhase = PlayClock::Phase::Running;
        kept.clockElapsed = 83'400;
        return kept;
    }

    Problem problem;
    // The number of the one loose piece the fixture has moved, not the set; that is problem.loose.
    int loose = 0;
};

TEST_F(SavedGameTest, ProblemLayLaysTheKeptPiecesAndTraysTheLooseOnes)
{
    for (int n = 1; n <= kPieceCount; ++n) {
        const auto p = static_cast<std::size_t>(n - 1);
        const bool isLoose = (problem.loose & PieceBit(n)) != 0;
        // The fixture has turned and moved this one since the problem was laid.
        if (n == loose)
            continue;
        EXPECT_EQ(game.piece(n).OnBoard, !isLoose) << n;
        // For a loose piece the expected mask is 0, so this also shows that it left no cells
        // behind on the board.
        EXPECT_EQ(CellsHolding(game.board.cells, n), problem.laid[p]) << n;
        if (isLoose) {
            EXPECT_EQ(game.piece(n).Shape, kPieceCatalogue[p]) << n;
            EXPECT_EQ(corner(n), kTrayPositions[p]) << n;
            EXPECT_TRUE(raised(n));
        } else {
            EXPECT_FALSE(raised(n)) << n;
        }
    }
    EXPECT_EQ(game.SelPiece, 0);
}

TEST_F(SavedGameTest, RoundTripThroughTheFileShowsTheSamePosition)
{
    test::MemoryFileSystem disk;
    disk.makeDirectory("/");
    disk.makeDirectory("/game");
    const std::filesystem::path file = "/game/Ostrivan.pos";
    const PositionSnapshot before = PositionCapture(game);
    ASSERT_TRUE(WriteSavedGame(disk, file, saved()));
    EXPECT_EQ(disk.contents(file)->size(), kSavedGameSize);

    // A game set up from nothing, so whatever matches afterwards must have come through the file.
    // Board and pieces are set up before RestoreGame fills them.
    GameState other;
    BoardInit(other.board);
    PieceInit(other, colours);
    GameReset(other);
    const std::optional<SavedGame> read = ReadSavedGame(disk, file);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, saved());
    ASSERT_TRUE(RestoreGame(other, *read));
    EXPECT_TRUE(PositionCapture(other) == before);
    EXPECT_EQ(other.board.cells, game.board.cells);
    EXPECT_TRUE(BoardDrawing(other.board) == BoardDrawing(game.board))
        << "the board's bands differ";
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(disk.names(), (std::vector<std::string>{"/", "/game", file.string()}));
}

TEST_F(SavedGameTest, EveryPrefixAndEveryChangedByteIsRefused)
{
    const std::vector<std::uint8_t> bytes = EncodeSavedGame(saved());
    ASSERT_EQ(bytes.size(), kSavedGameSize);
    ASSERT_TRUE(DecodeSavedGame(bytes));
    // Runs from the empty file to one byte short of the full size.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(DecodeSavedGame(std::span(bytes).first(length))) << length;
    std::vector<std::uint8_t> longer = bytes;
    longer.push_back(0);
    EXPECT_FALSE(DecodeSavedGame(longer));
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // Flips the lowest and then the highest bit of each byte in turn, so no place in the file
        // goes unchecked.
        for (const std::uint8_t flip : {0x01, 0x80}) {
            std::vector<std::uint8_t> changed = bytes;
            changed[at] ^= flip;
            EXPECT_FALSE(DecodeSavedGame(changed)) << "byte " << at;
        }
    }
}

// Well-sealed files whose contents are no game this version makes.
TEST_F(SavedGameTest, ContentsThatAreNoGameAreRefused)
{
    struct Case
    {
        const char* name;
        std::function<void(SavedGame&)> damage;
    };
    // The first laid piece, found like the loose one but in the complement. The cast is needed
    // because the operators promote to int, and countr_zero takes unsigned types only.
    const int laid = std::countr_zero(static_cast<unsigned>(kAllPieces & ~problem.loose)) + 1;
    // The return type is spelled out as a reference; a deduced one would be a copy, and the damage
    // would be lost.
    const auto piece = [](SavedGame& g, int n) -> SavedPiece& {
        return g.pieces[static_cast<std::size_t>(n - 1)];
    };
    // Several entries lean on what saved() holds: the waiting clock still carries 83'400 ms, and
    // Hard clashes with the daily source. 400'000'000 ms is more than 111 hours.
    const Case cases[] = {
        {"another piece's shape", [&](SavedGame& g) { piece(g, 1).shape = kPieceCatalogue[1]; }},
        {"a cell outside its box", [&](SavedGame& g) { piece(g, loose).shape.cells[0].x = 9; }},
        {"a cell twice",
         [&](SavedGame& g) { piece(g, loose).shape.cells[1] = piece(g, loose).shape.cells[0]; }},
        {"laid off the board", [&](SavedGame& g) { piece(g, laid).x = 10; }},
        {"laid between cells", [&](SavedGame& g) { piece(g, laid).x += 0.5f; }},
        {"laid over another",
         [&](SavedGame& g) {
             piece(g, loose).onBoard = true;
             piece(g, loose).x = piece(g, laid).x;
             piece(g, loose).y = piece(g, laid).y;
         }},
        {"a loose piece fixed", [&](SavedGame& g) { piece(g, loose).fixed = true; }},
        {"fixed without a problem",
         [&](SavedGame& g) {
             // The hint flag goes with the problem, so that the pieces still marked as fixed are
             // what contradicts its absence.
             g.problem = {};
             g.hinted = false;
         }},
        {"a corner not a number",
         [&](SavedGame& g) { piece(g, loose).x = std::numeric_limits<float>::quiet_NaN(); }},
        {"a corner far away", [&](SavedGame& g) { piece(g, loose).y = 1e9f; }},
        {"a piece stacked twice", [&](SavedGame& g) { g.stacking[3] = g.stacking[4]; }},
        {"a piece 13 in the stacking", [&](SavedGame& g) { g.stacking[0] = 13; }},
        {"a day that is not",
         [&](SavedGame& g) {
             g.problem.date = {2026, 2, 30};
         }},
        {"a day at another level", [&](SavedGame& g) { g.problem.level = ProblemLevel::Hard; }},
        {"a waiting clock with time",
         [&](SavedGame& g) { g.clockPhase = PlayClock::Phase::Waiting; }},
        {"a clock past its longest", [&](SavedGame& g) { g.clockElapsed = 400'000'000; }},
    };
    for (const Case& c : cases) {
        SavedGame g = saved();
        c.damage(g);
        // The damaged game is encoded afresh, so the bytes agree with one another and only a check
        // of the contents can refuse them.
        EXPECT_FALSE(DecodeSavedGame(EncodeSavedGame(g))) << c.name;
    }
}

TEST_F(SavedGameTest, APieceOutOfReachIsNotRestored)
{
    SavedGame g = saved();
    // Given to RestoreGame directly, without passing through the decoder and its checks.
    g.pieces[static_cast<std::size_t>(loose - 1)].x = -400;
    const PositionSnapshot before = PositionCapture(game);
    EXPECT_FALSE(RestoreGame(game, g));
    // A refusal must leave the game as it was, so no piece may be moved before all have been found
    // acceptable.
    EXPECT_TRUE(PositionCapture(game) == before);
}

TEST_F(SavedGameTest, AFailedWriteLeavesTheOldFile)
{
    test::MemoryFileSystem disk;
    disk.makeDirectory("/");
    disk.makeDirectory("/game");
    const std::filesystem::path file = "/game/Ostrivan.pos";
    const std::vector<std::uint8_t> old = EncodeSavedGame(saved());
    for (int call = 1; call <= 6; ++call) {
        SCOPED_TRACE(call);
        disk.clearFaults();
        // Put back on each round, since a write that succeeded in the round before has replaced
        // it.
        disk.put(file, old);
        SavedGame other = saved();
        // Makes the new contents differ from the old, so that the check below can tell which of
        // them is on the disk.
        other.clockElapsed = 1000;
        // Counted from the calls already made: with 10 behind it and call at 3, the 13th fails.
        // The rounds thus break the write at each of its first six steps.
        disk.failAtCall(disk.calls() + call);
        const bool written = WriteSavedGame(disk, file, other);
        disk.clearFaults();
        const std::vector<std::uint8_t> now = *disk.contents(file);
        // A failed call need not fail the write, so both results are allowed. What matters is that
        // the file is wholly new or wholly old, matching the answer given, and that no helper file
        // stays in the folder.
        if (written)
            EXPECT_EQ(now, EncodeSavedGame(other));
        else
            EXPECT_EQ(now, old);
        EXPECT_EQ(disk.names(), (std::vector<std::string>{"/", "/game", file.string()}));
    }
    disk.setReadOnly(file, true);
    // A read-only file is refused, not replaced.
    EXPECT_FALSE(WriteSavedGame(disk, file, saved()));
}

TEST(ReadSavedGame, MissingOrNotAFileIsNothing)
{
    test::MemoryFileSystem disk;
    disk.makeDirectory("/");
    disk.makeDirectory("/game");
    EXPECT_FALSE(ReadSavedGame(disk, "/game/Ostrivan.pos"));
    // Now the path exists but is a folder, which must give nothing, just like a missing file.
    disk.makeDirectory("/game/Ostrivan.pos");
    EXPECT_FALSE(ReadSavedGame(disk, "/game/Ostrivan.pos"));
}

} // namespace
} // namespace ostrivan::testing
