#include "app/MouseRouting.h"

#include "pieces/Pieces.h"

namespace ostrivan {

MouseOutcome MouseRouter::Raised(const GameState& game, int n, float x, float y)
{
    if (n == 0)
        return {0, x, y};
    const PixelRect r = game.pieceRect(n);
    return {n, x - static_cast<float>(r.x), y - static_cast<float>(r.y)};
}

int MouseRouter::target(const GameState& game, int held)
{
    if (!m_pressing)
        return 0;
    if (m_grab == 0)
        return 0;
    // A disabled control raises nothing; once it has been disabled with a button held, the
    // rest of the press is the window's even if it is enabled again before the release.
    const bool enabled = game.controls[m_grab].Enabled();
    if (!enabled && held != 0)
        m_passingOn = true;
    return m_passingOn || !enabled ? 0 : m_grab;
}

MouseOutcome MouseRouter::Press(GameState& game, int button, int held, int shift, float x,
                                float y)
{
    if (!m_pressing || (held & ~button) == 0) {
        m_pressing = true;
        m_grab = game.pieceAt(x, y);
        m_passingOn = false;
    }
    const int n = target(game, held);
    m_pressedHere = n != 0;
    const MouseOutcome out = Raised(game, n, x, y);
    if (n != 0)
        PieceMouseDown(game, n, button, shift, out.x, out.y);
    else
        WindowMouseDown(game, button, shift, x, y);
    return out;
}

MouseOutcome MouseRouter::Move(GameState& game, int held, int shift, float x, float y)
{
    // Without a press under way the pointer's move belongs to whatever lies beneath it.
    const int n = m_pressing ? target(game, held) : game.pieceAt(x, y);
    const MouseOutcome out = Raised(game, n, x, y);
    // The game reacts to no move of a piece.
    if (n == 0)
        WindowMouseMove(game, held, shift, x, y);
    return out;
}

MouseOutcome MouseRouter::Release(GameState& game, int button, int held, int shift, float x,
                                  float y)
{
    const int n = m_pressing ? target(game, held) : game.pieceAt(x, y);
    MouseOutcome out = Raised(game, n, x, y);
    if (n != 0) {
        const PixelRect r = game.pieceRect(n);
        out.click = m_pressedHere && button == mouse::kLeft && out.x >= 0 && out.y >= 0 &&
                    out.x < static_cast<float>(r.width) && out.y < static_cast<float>(r.height);
    }
    if (held == 0) {
        m_pressing = false;
        m_passingOn = false;
        m_pressedHere = false;
    } else if (n == 0) {
        m_pressedHere = false;
    }
    if (n != 0)
        PieceMouseUp(game, n, button, shift, out.x, out.y);
    else
        out.completionDue = WindowMouseUp(game, button, shift, x, y);
    return out;
}

void MouseRouter::PieceMouseDown(GameState& game, int n, int button, int /*shift*/, float x,
                                 float y)
{
    // Every press on a piece takes the grip, even one that selects nothing.
    GripX = x;
    GripY = y;
    if (button == mouse::kLeft)
        PieceSelect(game, n, GripX, GripY);
}

void MouseRouter::PieceMouseUp(GameState& game, int n, int button, int shift, float x, float y)
{
    if (button != mouse::kRight)
        return;
    if (shift != 0)
        PieceMirror(game, n, x, y);
    else
        PieceRotate(game, n, x, y);
}

void MouseRouter::WindowMouseDown(GameState& game, int /*button*/, int /*shift*/, float /*x*/,
                                  float /*y*/)
{
    PieceRelease(game);
}

void MouseRouter::WindowMouseMove(GameState& game, int buttons, int /*shift*/, float x, float y)
{
    if (buttons == mouse::kLeft)
        PieceDrag(game, x - GripX, y - GripY);
}

bool MouseRouter::WindowMouseUp(GameState& game, int button, int /*shift*/, float x, float y)
{
    if (button != mouse::kLeft)
        return false;
    PieceDragEnd(game);
    if (PieceIsLifted(game))
        return false;
    if (!PieceOverBoard(game))
        return false;
    const float reach = BoardGeometry(game.board).snapReach();
    if (!PieceDrop(game, x - GripX + reach, y - GripY + reach))
        return false;
    PieceRelease(game);
    return PieceCountLoose(game) == 0;
}

} // namespace ostrivan
