#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>

namespace ostrivan {

// Every pixel of `source` as a square of zoom x zoom pixels of `target` (at least zoom times as
// wide and high, 32-bit pixels like the source), from its top-left corner on.
void RepeatPixels(const QImage& source, int zoom, QImage& target);

// The unzoomed pixel that a point of a picture drawn `zoom` times its size falls in: a point
// anywhere in one of the squares is that pixel.
QPoint UnzoomedPixel(const QPointF& point, int zoom);

} // namespace ostrivan
