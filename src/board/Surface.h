#pragma once

#include "board/Colour.h"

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

// The main window's persistent drawing surface: a backing image that keeps every line and box
// drawn on it. Pixels are 0xFFRRGGBB so the window layer can show the buffer without a copy.
class Surface
{
public:
    Surface(int width, int height, Colour background);

    int width() const { return m_width; }
    int height() const { return m_height; }

    // A horizontal or vertical line from (x1, y1) up to, not including, (x2, y2).
    void Line(int x1, int y1, int x2, int y2, Colour colour);
    // A filled box covering every pixel between the two corners, both corners included.
    void Box(int x1, int y1, int x2, int y2, Colour colour);

    // 0 (black) for a point off the surface.
    Colour pixel(int x, int y) const;
    const std::uint32_t* data() const { return m_pixels.data(); }
    int bytesPerLine() const { return m_width * 4; }

    // Every rectangle drawn since the last call, clipped to the surface, so a view repaints only
    // those. Nobody is called back: whoever shows the surface asks.
    std::vector<PixelRect> takeDamage();

private:
    void fill(int x1, int y1, int x2, int y2, Colour colour);
    void damaged(const PixelRect& r);

    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_pixels;
    std::vector<PixelRect> m_damage;
};

} // namespace ostrivan
