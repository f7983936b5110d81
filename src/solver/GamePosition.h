#pragma once

#include "pieces/GameChanges.h"
#include "pieces/GameState.h"
#include "solver/Completions.h"
#include "solver/Hint.h"

#include <optional>

namespace ostrivan {

// The game's position for the solver: the cells of every piece whose `OnBoard` is set. Loose
// pieces, also those lying over the board, are not in it.
Position PlacedPosition(const GameState& game);

// Lays the hinted loose piece onto its cells as a successful drop lays a piece: turned to the
// needed orientation, snapped, flat, behind the loose pieces, with its side bands; then nothing
// is selected. A piece selected before keeps its place, without its shadow. Answers what it
// changed; nothing, with nothing changed, when the piece is not loose or its cells are not free.
std::optional<GameChanges> HintLay(GameState& game, const Hint& hint);

} // namespace ostrivan
