#pragma once

#include "app/TilingService.h"
#include "pieces/GameState.h"

#include <memory>

namespace ostrivan {

// The tilings of the board the game is played on; null until they are made. Asked by the board,
// so a window never counts or hints by another board's cells.
inline std::shared_ptr<const Tilings> TilingsOfBoard(TilingService& service, const GameState& game)
{
    return service.tilings(game.board.outline());
}

} // namespace ostrivan
