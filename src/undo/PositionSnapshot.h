#pragma once

#include "board/Board.h"
#include "pieces/GameState.h"

#include <array>
#include <cstdint>

namespace ostrivan {

// What one piece shows: its orientation, where its control lies, and its look. The colour is
// left out on purpose: colours belong to the colour dialog, not to a move.
struct PieceSnapshot
{
    PieceShape shape;
    bool onBoard = false;
    float left = 0;
    float top = 0;
    bool raised = true;
    bool shadowed = false;
    // A problem's laid piece: undo back past the problem frees it again.
    bool fixed = false;
    friend bool operator==(const PieceSnapshot&, const PieceSnapshot&) = default;
};

// Everything a step can change that the player sees, taken between events. The board's pixels
// follow from the cells alone.
struct PositionSnapshot
{
    std::array<PieceSnapshot, kPieceCount> pieces{};
    std::array<std::int16_t, kPieceCount> stacking{};
    // The board's cells with its shape: a step may change the board the game is played on.
    CellArray cells{};
    std::int16_t selected = 0;
    friend bool operator==(const PositionSnapshot&, const PositionSnapshot&) = default;
};

PositionSnapshot PositionCapture(const GameState& game);
// Puts the game back into the position: board cells, every piece's orientation,
// place and look, the stacking and the selection. Leaves no press under way.
void PositionRestore(GameState& game, const PositionSnapshot& position);

} // namespace ostrivan
