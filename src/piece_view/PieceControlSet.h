#pragma once

#include "piece_view/PieceControlModel.h"

#include <array>
#include <cstdint>
#include <functional>

namespace ostrivan {

// The main window's twelve piece controls `Piece(1..12)` and their stacking among each other.
class PieceControlSet
{
public:
    PieceControlSet();

    PieceControlModel& operator[](int n) { return m_controls[static_cast<std::size_t>(n - 1)]; }
    const PieceControlModel& operator[](int n) const
    {
        return m_controls[static_cast<std::size_t>(n - 1)];
    }

    void BringToFront(int n);
    void SendToBack(int n);
    void SetAllEnabled(bool enabled);
    // Piece numbers from back to front.
    const std::array<std::int16_t, 12>& stacking() const { return m_stacking; }

    // The piece that takes a press at window point (x, y): the frontmost shown control whose hit
    // area covers it, or 0 when the press reaches the window surface.
    int PieceAt(float x, float y) const;

    void setStackingListener(std::function<void()> listener);

private:
    std::array<PieceControlModel, 12> m_controls;
    std::array<std::int16_t, 12> m_stacking{};
    std::function<void()> m_stackingChanged;
};

} // namespace ostrivan
