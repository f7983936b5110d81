/*
 * Keeps the stacking order of the piece controls and answers from it which piece lies under a
 * point. Restacking only sets a flag per control; takeDamage later combines the flags with the
 * controls' revisions and the rectangles last reported.
 */
#include "piece_view/PieceControlSet.h"

#include <algorithm>
#include <cmath>

namespace ostrivan {

PieceControlSet::PieceControlSet()
{
    for (std::size_t i = 0; i < m_stacking.size(); ++i) {
        m_stacking[i] = static_cast<std::int16_t>(i + 1);
        m_toldRevision[i] = m_controls[i].revision();
    }
}

void PieceControlSet::BringToFront(int n)
{
    const auto it = std::find(m_stacking.begin(), m_stacking.end(), n);
    if (it == m_stacking.end()) {
        return;
    }
    // Rotating keeps the other pieces in their relative order: with 1, 2, 3, 4 stacked, bringing 2
    // to the front gives 1, 3, 4, 2.
    std::rotate(it, it + 1, m_stacking.end());
    restacked(n);
}

void PieceControlSet::SendToBack(int n)
{
    const auto it = std::find(m_stacking.begin(), m_stacking.end(), n);
    if (it == m_stacking.end()) {
        return;
    }
    std::rotate(m_stacking.begin(), it, it + 1);
    restacked(n);
}

void PieceControlSet::restacked(int n)
{
    m_restacked[index(n)] = true;
}

int PieceControlSet::PieceAt(float x, float y) const
{
    // Floor, not a cast alone, which would turn -0.5 into pixel 0 instead of -1.
    const int px = static_cast<int>(std::floor(x));
    const int py = static_cast<int>(std::floor(y));
    for (auto it = m_stacking.rbegin(); it != m_stacking.rend(); ++it) {
        const PieceControlModel& control = (*this)[*it];
        if (!control.visible() ||
            !control.covers(px - control.pixelLeft(), py - control.pixelTop())) {
            continue;
        }
        return *it;
    }
    return 0;
}

std::vector<PixelRect> PieceControlSet::takeDamage()
{
    std::vector<PixelRect> damage;
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        const PieceControlModel& control = m_controls[i];
        if (control.revision() == m_toldRevision[i] && !m_restacked[i]) {
            continue;
        }
        // Stays empty for a hidden or zero-sized control, so hiding one reports only the place it
        // left.
        std::optional<PixelRect> now;
        if (control.visible() && !control.rect().empty()) {
            now = control.rect();
        }
        if (m_toldRect[i]) {
            damage.push_back(*m_toldRect[i]);
        }
        // A control that changed without moving or resizing is reported once, not twice.
        if (now && now != m_toldRect[i]) {
            damage.push_back(*now);
        }
        m_toldRect[i] = now;
        m_toldRevision[i] = control.revision();
        m_restacked[i] = false;
    }
    return damage;
}

} // namespace ostrivan
