#pragma once

#include "board/PieceShape.h"
#include "piece_view/PieceControlModel.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace ostrivan {

// The main window's twelve piece controls `Piece(1..12)` and their stacking among each other,
// which is kept here and nowhere else: painting and hit testing both read it.
class PieceControlSet
{
public:
    PieceControlSet();

    PieceControlModel& operator[](int n) { return m_controls[index(n)]; }
    const PieceControlModel& operator[](int n) const { return m_controls[index(n)]; }

    void BringToFront(int n);
    void SendToBack(int n);
    // Piece numbers from back to front.
    const std::array<std::int16_t, kPieceCount>& stacking() const { return m_stacking; }

    // The frontmost shown control whose hit area covers window point (x, y), or 0 when none
    // does.
    int PieceAt(float x, float y) const;

    // The window rectangles whose pixels changed since the last call: for every control that
    // moved, changed, showed, hid or changed place in the stacking, where it was last shown and
    // where it is now. A view repaints exactly these.
    std::vector<PixelRect> takeDamage();

private:
    static std::size_t index(int n) { return static_cast<std::size_t>(n - 1); }
    void restacked(int n);

    std::array<PieceControlModel, kPieceCount> m_controls;
    std::array<std::int16_t, kPieceCount> m_stacking{};
    // What the view was last told of each control.
    std::array<std::uint32_t, kPieceCount> m_toldRevision{};
    std::array<std::optional<PixelRect>, kPieceCount> m_toldRect{};
    std::array<bool, kPieceCount> m_restacked{};
};

} // namespace ostrivan
