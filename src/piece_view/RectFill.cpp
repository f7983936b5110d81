#include "piece_view/RectFill.h"

#include <algorithm>
#include <cstring>

namespace ostrivan {

void FillRects(QImage& image, const std::vector<FilledRect>& rects, QPoint origin)
{
    if (image.depth() != 32 || image.isNull())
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
        // their pixels are stored one by one, where a call to copy each row would cost more
        // than the row.
        if (area.width <= 4) {
            for (; row != end; row += stride)
                std::fill_n(reinterpret_cast<QRgb*>(row), area.width, argb);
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
