#pragma once

#include "app/TilingService.h"
#include "pieces/GameState.h"

#include <memory>

namespace ostrivan {

// The tilings of the board the game is played on; null until they are made. Tilings of another
// board would count and hint by the wrong cells.
inline std::shared_ptr<const Tilings> TilingsOfBoard(const TilingService& service,
                                                     const GameState& game)
{
    std::shared_ptr<const Tilings> tilings = service.tilings();
    if (tilings && tilings->shape() != game.board.outline())
        return nullptr;
    return tilings;
}

} // namespace ostrivan
