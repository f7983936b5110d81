#pragma once

#include "app/MouseRouting.h"
#include "board/BoardGeometry.h"
#include "pieces/GameState.h"

#include <cstdint>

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

// Plays by keyboard through a virtual pointer: every key becomes the presses, moves and releases
// the mouse would make, handed to the same router, so each rule of play keeps one code path.
// An arrow holds the virtual left button down until Enter (or another key that needs it up).
// The virtual pointer stays inside the client area: at an edge an arrow moves it, and the piece
// it holds, only as far as the edge.
class KeyDriver
{
public:
    // Acts on one key; true when the key's release placed the last loose piece, so the
    // completion question is due. Nothing happens while a real mouse button is held.
    bool Act(GameState& game, MouseRouter& router, KeyAction action, bool mouseHeld = false);
    // Lets the virtual button go where the pointer is, as the end of a drag: before the mouse
    // or a command takes over. True as for Act.
    bool LetGo(GameState& game, MouseRouter& router);
    // Forgets the held button without a release: the position is about to be restored.
    void Cancel() { m_holding = false; }

    bool holding() const { return m_holding; }
    // In window pixels.
    PointF pointer() const { return m_pointer; }

private:
    bool select(GameState& game, MouseRouter& router, int step);
    bool drag(GameState& game, MouseRouter& router, float dx, float dy);
    bool release(GameState& game, MouseRouter& router);
    bool turn(GameState& game, MouseRouter& router, int shift);
    bool deselect(GameState& game, MouseRouter& router);
    // Puts the pointer on the middle of the selected piece's first cell inside the window unless
    // it already lies on one of its cells (the mouse, a clamp or an undo may have moved the piece
    // away).
    void keepPointerOn(const GameState& game);
    PointF grip(const GameState& game, int n) const;
    void pressSelected(GameState& game, MouseRouter& router);

    bool m_holding = false;
    PointF m_pointer{};
    // The piece the keys chose last; Tab goes on from it once a click has placed it.
    int m_last = 0;
};

} // namespace ostrivan
