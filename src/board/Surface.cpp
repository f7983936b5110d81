/*
 * Holds a drawing surface of which only one rectangle, the stored part, has pixels in memory. Line
 * and Box both end in fill, which clips to the surface, grows the stored part through include,
 * writes the pixels and notes the same rectangle as damage. Reserving grows the memory but notes
 * no damage, since the new pixels show the background as before. The damage list builds up until
 * takeDamage hands it over and starts an empty one.
 */
#include "board/Surface.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace ostrivan {

PixelRect PixelRect::united(const PixelRect& o) const
{
    // Empty rectangles are sorted out first, because their x and y would otherwise stretch the
    // result.
    if (o.empty()) {
        return *this;
    }
    if (empty()) {
        return o;
    }
    const int x1 = std::min(x, o.x);
    const int y1 = std::min(y, o.y);
    const int x2 = std::max(x + width, o.x + o.width);
    const int y2 = std::max(y + height, o.y + o.height);
    return {x1, y1, x2 - x1, y2 - y1};
}

// A negative size becomes 0, and on such a surface every fill is clipped away.
Surface::Surface(int width, int height, Colour background)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_background(ColourToArgb(background))
{
}

void Surface::reserve(const PixelRect& r)
{
    const int x1 = std::max(r.x, 0);
    const int y1 = std::max(r.y, 0);
    const int x2 = std::min(r.x + r.width, m_width);
    const int y2 = std::min(r.y + r.height, m_height);
    if (x2 > x1 && y2 > y1) {
        include(PixelRect{x1, y1, x2 - x1, y2 - y1});
    }
}

void Surface::include(const PixelRect& r)
{
    const PixelRect grown = m_stored.united(r);
    // The stored part already holds `r`, so nothing is allocated or copied.
    if (grown == m_stored) {
        return;
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(grown.width) *
                                      static_cast<std::size_t>(grown.height));
    // The grown rectangle can take in pixels that neither the old part nor `r` covers, so all of
    // it starts as background.
    FillPixels(pixels.data(), pixels.size(), m_background);
    for (int y = 0; y < m_stored.height; ++y) {
        const auto from = m_pixels.begin() + static_cast<std::ptrdiff_t>(y) * m_stored.width;
        // Old rows keep their place on the surface: with the stored part at x 5 and the grown one
        // at x 2, each row is copied 3 pixels in.
        const auto to = pixels.begin() +
                        static_cast<std::ptrdiff_t>(m_stored.y + y - grown.y) * grown.width +
                        (m_stored.x - grown.x);
        std::copy(from, from + m_stored.width, to);
    }
    m_pixels = std::move(pixels);
    m_stored = grown;
}

void Surface::Line(int x1, int y1, int x2, int y2, Colour colour)
{
    if (y1 == y2) {
        // The end point is left out whichever way the line runs.
        if (x2 > x1) {
            fill(x1, y1, x2 - 1, y1, colour);
        } else if (x2 < x1) {
            fill(x2 + 1, y1, x1, y1, colour);
        }
        return;
    }
    if (x1 == x2) {
        if (y2 > y1) {
            fill(x1, y1, x1, y2 - 1, colour);
        } else {
            // Running upwards, the start row is drawn and the end row is not: from 5 to 2 fills
            // rows 3 to 5.
            fill(x1, y2 + 1, x1, y1, colour);
        }
    }
    // The board draws no slanted line, and so no slanted line is drawn.
}

void Surface::Box(int x1, int y1, int x2, int y2, Colour colour)
{
    fill(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), colour);
}

Colour Surface::pixel(int x, int y) const
{
    if (x < 0 || x >= m_width || y < 0 || y >= m_height) {
        return 0;
    }
    const PixelRect& s = m_stored;
    if (x < s.x || x >= s.x + s.width || y < s.y || y >= s.y + s.height) {
        return ArgbToColour(m_background);
    }
    return ArgbToColour(
        m_pixels[static_cast<std::size_t>(y - s.y) * static_cast<std::size_t>(s.width) +
                 static_cast<std::size_t>(x - s.x)]);
}

std::vector<PixelRect> Surface::takeDamage()
{
    return std::exchange(m_damage, {});
}

void Surface::damaged(const PixelRect& r)
{
    // A new game draws the whole board line by line; past a few hundred rectangles one that
    // holds them all repaints less than the list would cost to walk.
    constexpr std::size_t kMostRects = 256;
    if (m_damage.size() < kMostRects) {
        m_damage.push_back(r);
        return;
    }
    PixelRect all = r;
    for (const PixelRect& d : m_damage) {
        all = all.united(d);
    }
    // The 257th rectangle folds the list into one, which may cover pixels nobody drew, and the
    // list then grows again from there.
    m_damage.assign(1, all);
}

void Surface::fill(int x1, int y1, int x2, int y2, Colour colour)
{
    const int left = std::max(x1, 0);
    const int top = std::max(y1, 0);
    // Both corners are inclusive here, so the last valid column is the width less one.
    const int right = std::min(x2, m_width - 1);
    const int bottom = std::min(y2, m_height - 1);
    if (left > right || top > bottom) {
        return;
    }
    const std::uint32_t argb = ColourToArgb(colour);
    // This has to come before at(): it can replace the pixel buffer and move the stored corner,
    // and at() depends on both.
    include(PixelRect{left, top, right - left + 1, bottom - top + 1});
    const auto count = static_cast<std::size_t>(right - left + 1);
    for (int y = top; y <= bottom; ++y) {
        FillPixels(&at(left, y), count, argb);
    }
    damaged(PixelRect{left, top, right - left + 1, bottom - top + 1});
}

} // namespace ostrivan
