/*
 * Decides which piece control receives each mouse event and turns window coordinates into ones
 * relative to that control. A press grabs the piece under the pointer, and later moves and
 * releases go to it until no button is held. Piece 0 means no control, with the coordinates left
 * as they came.
 */
#include "piece_view/PointerRoute.h"

#include "piece_view/MouseCodes.h"

namespace ostrivan {

PointerRoute::Raised PointerRoute::At(const PieceControlSet& controls, int n, float x, float y)
{
    if (n == 0)
        return {0, x, y};
    const PixelRect r = controls[n].rect();
    return {n, x - static_cast<float>(r.x), y - static_cast<float>(r.y)};
}

int PointerRoute::target(const PieceControlSet& controls, int held)
{
    if (!m_pressing || m_grab == 0)
        return 0;
    const bool enabled = controls[m_grab].Enabled();
    // Once the grabbed piece is found disabled with a button held, it gets nothing more from this
    // grab, even if it is enabled again.
    if (!enabled && held != 0)
        m_passingOn = true;
    return m_passingOn || !enabled ? 0 : m_grab;
}

PointerRoute::Raised PointerRoute::press(const PieceControlSet& controls, int button, int held,
                                         float x, float y)
{
    // A press with no other button held starts a new grab even if the last one never ended; a
    // second button (button 2, held 3) keeps the first one's piece.
    if (!m_pressing || (held & ~button) == 0) {
        m_pressing = true;
        m_grab = controls.PieceAt(x, y);
        m_passingOn = false;
    }
    const int n = target(controls, held);
    m_pressedHere = n != 0;
    return At(controls, n, x, y);
}

PointerRoute::Raised PointerRoute::move(const PieceControlSet& controls, int held, float x, float y)
{
    // Without a press under way the move belongs to whatever lies beneath the pointer.
    return At(controls, m_pressing ? target(controls, held) : controls.PieceAt(x, y), x, y);
}

PointerRoute::Raised PointerRoute::release(const PieceControlSet& controls, int button, int held,
                                           float x, float y)
{
    const int n = m_pressing ? target(controls, held) : controls.PieceAt(x, y);
    Raised out = At(controls, n, x, y);
    if (n != 0) {
        const PixelRect r = controls[n].rect();
        // The piece's whole rectangle counts here, including pixels its cells don't cover.
        out.click = m_pressedHere && button == mouse::kLeft && out.x >= 0 && out.y >= 0 &&
                    out.x < static_cast<float>(r.width) && out.y < static_cast<float>(r.height);
    }
    if (held == 0) {
        m_pressing = false;
        m_passingOn = false;
        m_pressedHere = false;
    } else if (n == 0) {
        // With other buttons still down, a later release can't click unless a new press reaches a
        // piece.
        m_pressedHere = false;
    }
    return out;
}

} // namespace ostrivan
