#pragma once

#include "board/Colour.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ostrivan {

struct PixelRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    // The smallest rectangle holding both; an empty one adds nothing.
    PixelRect united(const PixelRect& o) const;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Sets `count` pixels from `first` to `argb`. Written in blocks of eight, which the compiler turns
// into wide stores; a plain fill loop stores one pixel at a time.
inline void FillPixels(std::uint32_t* first, std::size_t count, std::uint32_t argb)
{
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        for (std::size_t k = 0; k < 8; ++k) {
            first[i + k] = argb;
        }
    }
    for (; i < count; ++i) {
        first[i] = argb;
    }
}

// The main window's persistent drawing surface: it keeps every line and box drawn on it. Only
// the part that has been drawn on holds pixels of its own; the rest of the surface is its
// background, so a board in the middle of a large window costs the board's pixels, not the
// window's. Pixels are 0xFFRRGGBB so the window layer can show them without a copy.
class Surface
{
public:
    Surface(int width, int height, Colour background);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Colour background() const { return ArgbToColour(m_background); }

    // Gives the part `r` (clipped to the surface) pixels of its own now, so that drawing inside
    // it later moves nothing: growing the stored part copies what it holds.
    void reserve(const PixelRect& r);

    // A horizontal or vertical line from (x1, y1) up to, not including, (x2, y2); a slanted one
    // draws nothing.
    void Line(int x1, int y1, int x2, int y2, Colour colour);
    // A filled box covering every pixel between the two corners, both corners included.
    void Box(int x1, int y1, int x2, int y2, Colour colour);

    // 0 (black) for a point off the surface.
    Colour pixel(int x, int y) const;

    // The part that holds pixels of its own: a rectangle holding everything drawn or reserved
    // so far, empty before that. Every pixel outside it is the background.
    PixelRect stored() const { return m_stored; }
    // The pixels of stored(), row by row, bytesPerLine() apart.
    const std::uint32_t* data() const { return m_pixels.data(); }
    int bytesPerLine() const { return m_stored.width * 4; }

    // Every rectangle drawn since the last call, clipped to the surface, so a view repaints only
    // those. Nobody is called back: whoever shows the surface asks.
    std::vector<PixelRect> takeDamage();

private:
    void fill(int x1, int y1, int x2, int y2, Colour colour);
    void damaged(const PixelRect& r);
    // Grows the stored part to hold `r`, which lies on the surface.
    void include(const PixelRect& r);
    std::uint32_t& at(int x, int y)
    {
        return m_pixels[static_cast<std::size_t>(y - m_stored.y) *
                            static_cast<std::size_t>(m_stored.width) +
                        static_cast<std::size_t>(x - m_stored.x)];
    }

    int m_width;
    int m_height;
    std::uint32_t m_background;
    PixelRect m_stored;
    std::vector<std::uint32_t> m_pixels;
    std::vector<PixelRect> m_damage;
};

} // namespace ostrivan
