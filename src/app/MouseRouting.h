#pragma once

#include "app/MouseCodes.h"
#include "app/PointerRoute.h"
#include "pieces/GameChanges.h"
#include "pieces/GameState.h"

namespace ostrivan {

// Who an event of the one view went to, and what came of it.
struct MouseOutcome
{
    // The piece whose control raised the event, in that control's coordinates; 0 for the window.
    int piece = 0;
    float x = 0;
    float y = 0;
    // A left press and release on the same enabled piece, which raises Click after MouseUp.
    bool click = false;
    // What the event did to the game; a release that placed the last loose piece asks the
    // completion question (`GameChanges::completionQuestion`).
    GameChanges changes;
};

// Turns the mouse events of the main window's client area into moves. Press, Move and Release
// take the events as the window system delivers them to the one view (window coordinates,
// `held` the buttons held after the event), let PointerRoute decide whether a piece or the
// window raises each, and run the game's reaction. The Piece... and Window... handlers are the
// game's reactions to the events so raised; each answers what it changed. Button is the button that
// went down or up (for a move, the set held); shift the modifier bits.
class MouseRouter
{
public:
    MouseOutcome Press(GameState& game, int button, int held, int shift, float x, float y);
    MouseOutcome Move(GameState& game, int held, int shift, float x, float y);
    MouseOutcome Release(GameState& game, int button, int held, int shift, float x, float y);

    GameChanges PieceMouseDown(GameState& game, int n, int button, int shift, float x, float y);
    GameChanges PieceMouseUp(GameState& game, int n, int button, int shift, float x, float y);
    GameChanges WindowMouseDown(GameState& game, int button, int shift, float x, float y);
    GameChanges WindowMouseMove(GameState& game, int buttons, int shift, float x, float y);
    // A release that placed the last loose piece asks the completion question.
    GameChanges WindowMouseUp(GameState& game, int button, int shift, float x, float y);

    // Off: a loose piece is moved only when it was let go with the pointer outside the client
    // area, where it could end out of reach. On: also whenever a release, a turn or a mirror
    // leaves it partly outside.
    void setKeepWhollyInside(bool on) { m_keepWhollyInside = on; }
    bool keepWhollyInside() const { return m_keepWhollyInside; }

private:
    GameChanges ReleaseSequence(GameState& game, float x, float y);
    // Brings loose piece n wholly inside the client area when it was let go with the pointer
    // outside it, or always when the player asked for that.
    GameChanges keepInside(GameState& game, int n, bool letGoOutside) const;

    bool m_keepWhollyInside = false;

    PointerRoute m_route;
};

} // namespace ostrivan
