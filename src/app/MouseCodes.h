#pragma once

namespace ostrivan::mouse {

// The mouse codes a piece control (and the window) raises its events with. Buttons: the one that
// went down or up, or for a move the set held.
inline constexpr int kLeft = 1;
inline constexpr int kRight = 2;
inline constexpr int kMiddle = 4;
// Modifier keys held, as a bit set.
inline constexpr int kShift = 1;
inline constexpr int kCtrl = 2;
inline constexpr int kAlt = 4;

} // namespace ostrivan::mouse
