#include "piece_view/RectFill.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cstring>

namespace ostrivan {

namespace {

void Fill(QImage& image, const std::vector<FilledRect>& rects, QPoint origin, const PixelRect& area)
{
    if (image.isNull() || image.depth() != 32)
        return;
    const PixelRect bounds =
        area.intersected(PixelRect{origin.x(), origin.y(), image.width(), image.height()});
    if (bounds.empty())
        return;
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const FilledRect& part : rects) {
        const PixelRect cut = part.rect.intersected(bounds);
        if (cut.empty())
            continue;
        const QRgb argb = ColourToArgb(part.colour);
        uchar* row = bits + qsizetype{cut.y - origin.y()} * stride +
                     qsizetype{cut.x - origin.x()} * qsizetype{sizeof(QRgb)};
        uchar* const end = row + qsizetype{cut.height} * stride;
        // Most rectangles are outlines, grid lines and bevel bars one to three pixels wide:
        // their pixels are stored one by one, where a call to fill or copy each row would cost
        // more than the row.
        if (cut.width <= 4) {
            const int width = cut.width;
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
        std::fill_n(reinterpret_cast<QRgb*>(row), cut.width, argb);
        // The other rows copied from the first: a copy of a row is many pixels at a time.
        const std::size_t rowBytes = static_cast<std::size_t>(cut.width) * sizeof(QRgb);
        for (uchar* next = row + stride; next != end; next += stride)
            std::memcpy(next, row, rowBytes);
    }
}

// The image `painter` draws into, when writing its pixels straight gives what the painter's
// opaque fills would, and in `origin` the painter's coordinates of its top-left pixel; null when
// only the painter may draw. A widget's painter draws into its window's backing store, a grab's
// into its pixmap's image: both are such images here.
QImage* WritableImage(QPainter& painter, QPoint& origin)
{
    QPaintEngine* const engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.opacity() != 1.0)
        return nullptr;
    QPaintDevice* const device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image)
        return nullptr;
    auto* const image = static_cast<QImage*>(device);
    switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        break;
    default:
        return nullptr;
    }
    const QTransform& transform = painter.deviceTransform();
    // A shared image would be copied by the first write, away from the painter.
    if (!image->isDetached() || image->devicePixelRatio() != 1.0 ||
        transform.type() > QTransform::TxTranslate)
        return nullptr;
    const qreal dx = transform.dx();
    const qreal dy = transform.dy();
    if (dx != static_cast<int>(dx) || dy != static_cast<int>(dy))
        return nullptr;
    origin = QPoint(-static_cast<int>(dx), -static_cast<int>(dy));
    return image;
}

} // namespace

void FillRects(QImage& image, const std::vector<FilledRect>& rects, QPoint origin)
{
    Fill(image, rects, origin, PixelRect{origin.x(), origin.y(), image.width(), image.height()});
}

void PaintRects(QPainter& painter, const std::vector<FilledRect>& rects, QPoint offset,
                const QRect& area)
{
    // The painter fills a narrow rectangle, a grid line or an outline, with a call for each of
    // its rows, and a piece copied from a picture of its own reads that picture's memory at
    // every paint. Written straight, a start-up takes a tenth fewer instructions and reads about
    // half as much from beyond the processor's cache.
    QPoint origin;
    if (QImage* const image = WritableImage(painter, origin)) {
        const QRect cut = area.translated(-offset);
        Fill(*image, rects, origin - offset,
             PixelRect{cut.x(), cut.y(), cut.width(), cut.height()});
        return;
    }
    for (const FilledRect& part : rects) {
        const QRect r = QRect(part.rect.x + offset.x(), part.rect.y + offset.y(), part.rect.width,
                              part.rect.height) &
                        area;
        if (!r.isEmpty())
            painter.fillRect(r, QColor::fromRgb(ColourToArgb(part.colour)));
    }
}

} // namespace ostrivan
