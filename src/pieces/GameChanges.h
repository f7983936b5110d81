#pragma once

#include "board/Board.h"
#include "board/PixelRect.h"
#include "pieces/GameState.h"

#include <array>
#include <cstdint>
#include <vector>

namespace ostrivan {

// What a command changed; every command of the game returns one. The view repaints the
// rectangles; whatever tells of the game reacts to the rest. Two reports of commands run one
// after the other add up (`+=`) to a report of both: every pixel that differs after both differs
// after one of them, so it lies in a rectangle of one of the two.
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
    // A drop the player made by letting the piece go (a left release over the board, Enter, a
    // hint) placed the last loose piece: the completion question follows. A board completed
    // otherwise (a press that puts the selected piece down where it lies, a pattern shown, undo)
    // asks nothing.
    bool completionQuestion = false;
    // The number of loose pieces before and after, -1 where the commands so far changed no
    // piece's place on or off the board; `completed` follows from them.
    std::int8_t looseBefore = -1;
    std::int8_t looseAfter = -1;

    bool any() const { return pieces != 0 || cells || selection; }
    GameChanges& operator+=(const GameChanges& more);
    GameChanges& operator+=(GameChanges&& more);
};

// The report of a change to piece n's record alone, which was `was` before.
GameChanges PieceChanged(const GameState& game, int n, const PieceInfo& was);
// Of a change to the stacking alone, which was `was`.
GameChanges StackingChanged(const GameState& game,
                            const std::array<std::int16_t, kPieceCount>& was);
// Of a change to the board's cells alone, which were `was`.
GameChanges CellsChanged(const GameState& game, const CellArray& was);

// What a player sees of a game: each piece's place and look, the stacking, the cells, the
// selection.
struct GameSight
{
    // A piece's record holds its look and place; its rectangle follows from them.
    std::array<PieceInfo, kPieceCount> pieces{};
    std::array<std::int16_t, kPieceCount> order{};
    CellArray cells{};
    std::int16_t selected = 0;
};
GameSight SightOf(const GameState& game);

GameChanges ChangesBetween(const GameSight& before, const GameState& after);

// Runs a command that may rewrite the whole game (a new game, a pattern laid out, a position
// restored) and answers what it changed, by comparing what the player saw before and after.
// For those the comparison is the simplest correct report; a play command reports its own.
template <typename Command> GameChanges Tracked(GameState& game, Command&& command)
{
    const GameSight before = SightOf(game);
    command();
    return ChangesBetween(before, game);
}

} // namespace ostrivan
