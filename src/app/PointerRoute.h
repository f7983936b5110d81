#pragma once

#include "pieces/GameState.h"

namespace ostrivan {

// Which object raises a pointer event over the window's pieces: the piece the game's pieceAt
// finds takes a press, and the rest of that press (moves, releases, presses of other buttons)
// stays with it until every button is up, unless a drag starts meanwhile: while the game drags
// a piece, no piece raises anything and the window gets the event, for the rest of the press
// even if the drag ends before the release. Positions are window pixels; `held` is the set of
// buttons held after the event, in the codes of MouseCodes.h.
class PointerRoute
{
public:
    struct Raised
    {
        // The piece whose control raises the event, 0 for the container (the window).
        int piece = 0;
        // In the coordinates of whatever raises it.
        float x = 0;
        float y = 0;
        // A left release over the control that took the press: Click follows MouseUp.
        bool click = false;
    };

    Raised press(const GameState& game, int button, int held, float x, float y);
    Raised move(const GameState& game, int held, float x, float y);
    Raised release(const GameState& game, int button, int held, float x, float y);

private:
    int target(const GameState& game, int held);
    static Raised At(const GameState& game, int n, float x, float y);

    // From a press with no other button held until every button is up.
    bool m_pressing = false;
    // The piece that took that press, 0 for the window.
    int m_grab = 0;
    bool m_passingOn = false;
    bool m_pressedHere = false;
};

} // namespace ostrivan
