#pragma once

#include "board/Board.h"
#include "board/PixelRect.h"
#include "pieces/GameState.h"
#include "pieces/PieceLook.h"

#include <array>
#include <cstdint>
#include <vector>

namespace ostrivan {

// What a player sees of a game: each piece's place and look, the stacking, the cells, the
// selection. A command's report is the difference between two of them.
struct GameSight
{
    // A piece's record holds its look and place; its rectangle follows from them.
    std::array<PieceInfo, kPieceCount> pieces{};
    std::array<std::int16_t, kPieceCount> order{};
    CellArray cells{};
    std::int16_t selected = 0;
};
GameSight SightOf(const GameState& game);

// What a command changed. The view repaints the rectangles; whatever tells of the game reacts
// to the rest.
struct GameChanges
{
    // The window rectangles whose pixels changed: for a piece that moved, changed its look or
    // its place in the stacking, where it was and where it is (for a change of stacking alone,
    // only where it overlaps the pieces it passed); for a cell taken or freed, its area.
    std::vector<PixelRect> rects;
    // Bit n - 1: piece n moved, changed its look or its place in the stacking.
    std::uint16_t pieces = 0;
    // A cell of the board was taken or freed.
    bool cells = false;
    // Another piece, or none, is selected now.
    bool selection = false;
    // The board became complete: no piece is loose now, and one was before.
    bool completed = false;

    bool any() const { return pieces != 0 || cells || selection; }
    GameChanges& operator+=(const GameChanges& more);
};

GameChanges ChangesBetween(const GameSight& before, const GameState& after);

// Runs a command on the game and answers what it changed.
template <typename Command> GameChanges Tracked(GameState& game, Command&& command)
{
    const GameSight before = SightOf(game);
    command();
    return ChangesBetween(before, game);
}

} // namespace ostrivan
