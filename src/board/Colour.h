#pragma once

#include <cstdint>

namespace ostrivan {

// A colour as the game stores it: 0x00BBGGRR, red in the low byte.
using Colour = std::int32_t;

constexpr Colour RgbColour(int r, int g, int b)
{
    return static_cast<Colour>(r + 256 * g + 65536 * b);
}
constexpr int ColourRed(Colour c)
{
    return c & 0xFF;
}
constexpr int ColourGreen(Colour c)
{
    return (c >> 8) & 0xFF;
}
constexpr int ColourBlue(Colour c)
{
    return (c >> 16) & 0xFF;
}

// Pixel of a drawn image: 0xAARRGGBB as QImage's 32-bit formats keep it. The top byte of a stored
// colour has no meaning on screen, so it is dropped here.
constexpr std::uint32_t ColourToArgb(Colour c)
{
    return 0xFF000000u | (static_cast<std::uint32_t>(ColourRed(c)) << 16) |
           (static_cast<std::uint32_t>(ColourGreen(c)) << 8) |
           static_cast<std::uint32_t>(ColourBlue(c));
}
constexpr Colour ArgbToColour(std::uint32_t argb)
{
    return RgbColour(static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
                     static_cast<int>(argb & 0xFF));
}

namespace colours {
inline constexpr Colour kWindowBackground = RgbColour(0, 128, 0);
inline constexpr Colour kEmptyCell = RgbColour(160, 208, 160);
inline constexpr Colour kGridLine = RgbColour(64, 64, 64);
inline constexpr Colour kBand = RgbColour(96, 96, 96);
inline constexpr Colour kFrameLight = RgbColour(255, 255, 255);
inline constexpr Colour kFrameDark = RgbColour(0, 0, 0);
inline constexpr Colour kWindowText = RgbColour(0, 0, 0);
} // namespace colours

} // namespace ostrivan
