#pragma once

#include "app/MouseRouting.h"
#include "board/BoardGeometry.h"
#include "pieces/GameState.h"

#include <array>
#include <cstdint>
#include <optional>

namespace ostrivan {

enum class KeyAction : std::uint8_t
{
    Next,     // Tab
    Previous, // Shift+Tab
    Left,     // the arrows: one cell
    Right,
    Up,
    Down,
    NudgeLeft, // Shift and an arrow: one pixel
    NudgeRight,
    NudgeUp,
    NudgeDown,
    Release, // Enter
    Turn,    // R, Space
    Mirror,  // M
    Deselect // Esc
};

// Plays by keyboard through the game's own commands. Tab and Shift+Tab choose a piece: the loose
// ones first, in number order, then the placed ones; a placed piece stays on the board until an
// arrow, R or M moves it. An arrow starts a move by keys, which lasts until Enter (or another key
// that ends it) lets the piece go; meanwhile dropTarget() tells where Enter would put it.
class KeyDriver
{
public:
    // Acts on one key and answers what it changed; a key that placed the last loose piece asks
    // the completion question. Nothing happens while a real mouse button is held. The router
    // gives the option that keeps every loose piece wholly inside.
    GameChanges Act(GameState& game, MouseRouter& router, KeyAction action, bool mouseHeld = false);
    // Ends a move by keys as Enter does, and lets go of a placed piece chosen by key: before the
    // mouse or a command takes over. Answers as Act does.
    GameChanges LetGo(GameState& game, MouseRouter& router);
    // Forgets the move without letting go: the position is about to be restored.
    void Cancel() { m_holding = false; }

    // A move by keys is under way.
    bool holding() const { return m_holding; }
    // The cells Enter would fill now, while a move by keys is under way; nothing when the drop
    // would be refused.
    std::optional<BoardFit> dropTarget(const GameState& game) const;

    // Tab's order: the loose pieces in number order, then the placed ones; fixed pieces are
    // never chosen. Written into `order`, the count returned.
    static int TabOrder(const GameState& game, std::array<int, kPieceCount>& order);

private:
    GameChanges choose(GameState& game, MouseRouter& router, int step);
    GameChanges step(GameState& game, MouseRouter& router, float dx, float dy);
    GameChanges drop(GameState& game, MouseRouter& router);
    GameChanges turn(GameState& game, MouseRouter& router, bool mirror);
    GameChanges deselect(GameState& game, MouseRouter& router);

    bool m_holding = false;
    // The piece the keys chose last; Tab goes on from it once it is no longer selected.
    int m_last = 0;
};

} // namespace ostrivan
