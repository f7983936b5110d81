// The kept game's reader: arbitrary bytes as the file at start-up. Anything but a whole game
// this version wrote leaves the start as a new game makes it; a game that is shown is exactly
// the one the bytes hold.
#include "FuzzSupport.h"

#include "pieces/Pieces.h"
#include "problems/ProblemSetup.h"
#include "undo/PositionSnapshot.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

using namespace ostrivan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::MemoryFolder folder;
    const std::filesystem::path file = folder.path / kSavedGameFileName;
    const std::vector<std::uint8_t> bytes(data, data + size);
    folder.disk.put(file, bytes);

    GameState game;
    BoardInit(game.board);
    std::array<Colour, kPieceCount> colours{};
    PieceInit(game, colours);
    GameReset(game);
    const PositionSnapshot start = PositionCapture(game);

    const std::optional<SavedGame> resumed = ResumeSavedGame(game, folder.disk, file);
    FUZZ_CHECK(folder.read(file) == bytes);
    if (!resumed) {
        FUZZ_CHECK(PositionCapture(game) == start);
        return 0;
    }
    // Only the one encoding of a game is read, and the board shows what it says.
    FUZZ_CHECK(EncodeSavedGame(*resumed) == bytes);
    const SavedGame shown = SaveGame(game);
    FUZZ_CHECK(shown.pieces == resumed->pieces);
    FUZZ_CHECK(shown.stacking == resumed->stacking);
    FUZZ_CHECK(game.board.cells == SavedCells(*resumed));
    FUZZ_CHECK(game.SelPiece == 0);
    return 0;
}
