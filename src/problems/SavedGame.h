#pragma once

#include "board/Board.h"
#include "problems/BestTime.h"
#include "problems/PlayClock.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ostrivan {

// The file that carries a game over to the next start.
inline constexpr const char* kSavedGameFileName = "Ostrivan.pos";

struct SavedPiece
{
    PieceShape shape;
    bool onBoard = false;
    // A laid piece of a problem, which play cannot move.
    bool fixed = false;
    // Loose: its control's top-left corner in window pixels. On the board: the column and row of
    // its box's top-left cell.
    float x = 0;
    float y = 0;
    friend bool operator==(const SavedPiece&, const SavedPiece&) = default;
};

// A game as the player left it: the pieces, their stacking, the problem being played and the
// clock. Nothing is selected or held in it.
struct SavedGame
{
    std::array<SavedPiece, kPieceCount> pieces{};
    // Piece numbers, back to front.
    std::array<std::int16_t, kPieceCount> stacking{};
    ProblemKind problem;
    bool hinted = false;
    PlayClock::Phase clockPhase = PlayClock::Phase::Waiting;
    Millis clockElapsed = 0;
    friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

// The file's length: it holds one game and nothing else.
inline constexpr std::size_t kSavedGameSize = 288;

// The cells of the board the laid pieces cover.
CellArray SavedCells(const SavedGame& game, const BoardShape& board = kStandardBoard);

std::vector<std::uint8_t> EncodeSavedGame(const SavedGame& game);
// Nothing unless the bytes are exactly one game this version writes: the right length, mark
// and check sum, every piece an orientation of itself, laid pieces on the board without
// overlapping, the stacking a permutation, the problem and the clock consistent. The file does
// not name its board: the game is read onto the board in use.
std::optional<SavedGame> DecodeSavedGame(std::span<const std::uint8_t> bytes,
                                         const BoardShape& board = kStandardBoard);

} // namespace ostrivan
