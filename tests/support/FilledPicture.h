#pragma once

#include "board/Colour.h"
#include "board/PixelRect.h"

#include <cstddef>
#include <vector>

namespace ostrivan::testing {

// A picture made of filled rectangles, rendered pixel by pixel the plain way, so that the core's
// drawings can be checked pixel by pixel without a window system.
class FilledPicture
{
public:
    FilledPicture(int width, int height, Colour background)
        : m_width(width), m_height(height),
          m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background)
    {
    }

    // Fills each rectangle in turn, moved by (dx, dy), cut to the picture.
    void fill(const std::vector<FilledRect>& rects, int dx = 0, int dy = 0)
    {
        for (const FilledRect& r : rects) {
            for (int y = r.rect.y; y < r.rect.y + r.rect.height; ++y) {
                for (int x = r.rect.x; x < r.rect.x + r.rect.width; ++x) {
                    if (x + dx >= 0 && x + dx < m_width && y + dy >= 0 && y + dy < m_height)
                        at(x + dx, y + dy) = r.colour;
                }
            }
        }
    }

    int width() const { return m_width; }
    int height() const { return m_height; }
    // 0 (black) for a point off the picture.
    Colour pixel(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return 0;
        return m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                        static_cast<std::size_t>(x)];
    }
    friend bool operator==(const FilledPicture&, const FilledPicture&) = default;

private:
    Colour& at(int x, int y)
    {
        return m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                        static_cast<std::size_t>(x)];
    }

    int m_width;
    int m_height;
    std::vector<Colour> m_pixels;
};

} // namespace ostrivan::testing
