#include "piece_view/RectFill.h"

#include <algorithm>
#include <cstring>

namespace ostrivan {

void FillRects(QImage& image, const std::vector<FilledRect>& rects, QPoint origin)
{
    if (image.isNull() || image.depth() != 32)
        return;
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const PixelRect bounds{origin.x(), origin.y(), image.width(), image.height()};
    for (const FilledRect& part : rects) {
        const PixelRect area = part.rect.intersected(bounds);
        if (area.empty())
            continue;
        const QRgb argb = ColourToArgb(part.colour);
        uchar* row = bits + qsizetype{area.y - origin.y()} * stride +
                     qsizetype{area.x - origin.x()} * qsizetype{sizeof(QRgb)};
        uchar* const end = row + qsizetype{area.height} * stride;
        // Most rectangles are outlines, grid lines and bevel bars one to three pixels wide:
        // their pixels are stored one by one, where a call to fill or copy each row would cost
        // more than the row.
        if (area.width <= 4) {
            const int width = area.width;
            for (; row != end; row += stride) {
                auto* const pixel = reinterpret_cast<QRgb*>(row);
                pixel[0] = argb;
                if (width > 1)
                    pixel[1] = argb;
                if (width > 2)
                    pixel[2] = argb;
                if (width > 3)
                    pixel[3] = argb;
            }
            continue;
        }
        std::fill_n(reinterpret_cast<QRgb*>(row), area.width, argb);
        // The other rows copied from the first: a copy of a row is many pixels at a time.
        const std::size_t rowBytes = static_cast<std::size_t>(area.width) * sizeof(QRgb);
        for (uchar* next = row + stride; next != end; next += stride)
            std::memcpy(next, row, rowBytes);
    }
}

} // namespace ostrivan
