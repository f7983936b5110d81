#pragma once

#include "solver/Completions.h"

#include <optional>

namespace ostrivan {

// One loose piece and the cells it takes in a completion of the position.
struct Hint
{
    int piece = 0;
    CellMask cells = 0;
    TilingIndex tiling = 0;
};

// The completions considered are the unregistered ones when there are any, else all; the
// first of them gives the cells, and of its loose pieces the one whose placements vary least
// over those completions is laid (the lowest number among equals). Nothing when the position
// has no completion or no loose piece.
std::optional<Hint> ChooseHint(const Tilings& tilings, const RegisteredTilings& registered,
                               const Position& position);

} // namespace ostrivan
