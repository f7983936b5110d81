#pragma once

#include "pieces/GameState.h"
#include "problems/Problem.h"
#include "problems/SavedGameFile.h"

namespace ostrivan {

// A new game, then each laid piece of the problem put onto its cells as a drop puts it and
// fixed there; the loose pieces lie in the tray in their starting shapes and nothing is
// selected.
void ProblemLay(GameState& game, const Problem& problem);

// Takes the given pieces off the board and lays them in the tray in their starting shapes, as a
// new game lays them; the other pieces stay, and nothing is selected after.
void PiecesBackToTray(GameState& game, PieceSet pieces);

// The game's position to keep: every piece's shape, place and whether it is fixed, and the
// stacking. The problem and the clock are the caller's to fill in.
SavedGame SaveGame(const GameState& game);

// Shows a kept position as it was left, nothing selected. False, with nothing changed, when a
// loose piece would lie wholly outside the window, where no player could reach it.
bool RestoreGame(GameState& game, const SavedGame& saved);

// The start of a game carried over: the game kept in `file` shown on the board, or nothing, with
// the game left as it was, when there is none to show.
std::optional<SavedGame> ResumeSavedGame(GameState& game, FileSystem& system,
                                         const std::filesystem::path& file);

} // namespace ostrivan
