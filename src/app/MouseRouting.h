#pragma once

#include "pieces/GameState.h"

namespace ostrivan {

namespace mouse {
inline constexpr int kLeft = 1;
inline constexpr int kRight = 2;
inline constexpr int kMiddle = 4;
inline constexpr int kShift = 1;
inline constexpr int kCtrl = 2;
inline constexpr int kAlt = 4;
} // namespace mouse

// Turns the main window's and the piece controls' mouse events into moves. Button is the button
// that went down or up (for a move, the set held); shift the modifier bits; x, y in the
// coordinates of whatever raised the event.
class MouseRouter
{
public:
    void PieceMouseDown(GameState& game, int n, int button, int shift, float x, float y);
    void PieceMouseUp(GameState& game, int n, int button, int shift, float x, float y);
    void WindowMouseDown(GameState& game, int button, int shift, float x, float y);
    void WindowMouseMove(GameState& game, int buttons, int shift, float x, float y);
    // True when the release placed the last loose piece: the completion question is due.
    bool WindowMouseUp(GameState& game, int button, int shift, float x, float y);

    float GripX = 0;
    float GripY = 0;

private:
    bool ReleaseSequence(GameState& game, float x, float y);
};

} // namespace ostrivan
