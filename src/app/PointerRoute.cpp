/*
 * Remembers the press under way and answers each pointer event with the object that raises it and
 * the position in that object's coordinates. A hit test in press settles the owner, target then
 * picks between that piece and the window, and At shifts the position. Outside a press, move and
 * release look up the piece beneath the pointer afresh.
 */
#include "app/PointerRoute.h"

#include "app/MouseCodes.h"

namespace ostrivan {

PointerRoute::Raised PointerRoute::At(const GameState& game, int n, float x, float y)
{
    if (n == 0)
        return {0, x, y};
    const PixelRect r = game.pieceRect(n);
    return {n, x - static_cast<float>(r.x), y - static_cast<float>(r.y)};
}

int PointerRoute::target(const GameState& game, int held)
{
    if (!m_pressing || m_grab == 0)
        return 0;
    // A drag hands the press on to the window, for good once a button is still held.
    const bool takes = !game.Dragging;
    if (!takes && held != 0)
        m_passingOn = true;
    return m_passingOn || !takes ? 0 : m_grab;
}

PointerRoute::Raised PointerRoute::press(const GameState& game, int button, int held, float x,
                                         float y)
{
    // Masking out the button just pressed leaves the others: held 3 with button 2 leaves 1, so the
    // earlier press keeps its piece.
    if (!m_pressing || (held & ~button) == 0) {
        m_pressing = true;
        m_grab = game.pieceAt(x, y);
        m_passingOn = false;
    }
    const int n = target(game, held);
    m_pressedHere = n != 0;
    return At(game, n, x, y);
}

PointerRoute::Raised PointerRoute::move(const GameState& game, int held, float x, float y)
{
    // Without a press under way the move belongs to whatever lies beneath the pointer.
    return At(game, m_pressing ? target(game, held) : game.pieceAt(x, y), x, y);
}

PointerRoute::Raised PointerRoute::release(const GameState& game, int button, int held, float x,
                                           float y)
{
    const int n = m_pressing ? target(game, held) : game.pieceAt(x, y);
    Raised out = At(game, n, x, y);
    if (n != 0) {
        const PixelRect r = game.pieceRect(n);
        // The far edges lie outside: at width 40, x 39.5 still clicks and 40 does not.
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
    return out;
}

} // namespace ostrivan
