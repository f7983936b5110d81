#include "platform/PixelZoom.h"

#include <algorithm>
#include <cmath>

namespace ostrivan {

// Written out rather than left to a scaling draw, whose sampling need not land exactly on whole
// pixels.
void RepeatPixels(const QImage& source, int zoom, QImage& target)
{
    for (int y = 0; y < source.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(y * zoom));
        for (int x = 0; x < source.width(); ++x)
            std::fill_n(to + x * zoom, zoom, from[x]);
        for (int copy = 1; copy < zoom; ++copy) {
            std::copy_n(to, source.width() * zoom,
                        reinterpret_cast<QRgb*>(target.scanLine(y * zoom + copy)));
        }
    }
}

QPoint UnzoomedPixel(const QPointF& point, int zoom)
{
    zoom = std::max(zoom, 1);
    return {static_cast<int>(std::floor(point.x() / zoom)),
            static_cast<int>(std::floor(point.y() / zoom))};
}

} // namespace ostrivan
