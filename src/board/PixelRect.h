#pragma once

#include "board/Colour.h"

namespace ostrivan {

// A rectangle of whole window pixels: from (x, y), width x height of them.
struct PixelRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int px, int py) const
    {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    // The pixels both cover; empty when they share none.
    PixelRect intersected(const PixelRect& o) const;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A rectangle filled in one colour: the unit every picture of the game is drawn in.
struct FilledRect
{
    PixelRect rect;
    Colour colour = 0;
    friend bool operator==(const FilledRect&, const FilledRect&) = default;
};

} // namespace ostrivan
