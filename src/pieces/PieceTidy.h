#pragma once

#include "pieces/GameChanges.h"
#include "pieces/GameState.h"

namespace ostrivan {

// Moves loose piece n by the least distance that puts its control wholly inside the main
// window's client area; a piece already inside, or one on the board, stays and nothing is reported.
GameChanges PieceKeepInside(GameState& game, int n);

// Ends the selection without putting anything down, and lays every loose piece out in the tray
// as a new game does, in its starting shape; pieces on the board stay where they are.
GameChanges PieceTidy(GameState& game);

} // namespace ostrivan
