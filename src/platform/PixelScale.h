#pragma once

#include <QImage>

namespace ostrivan {

// The square pixel-art image at `size` pixels without smoothing: reduced to the greatest common
// divisor of both sides by keeping every n-th pixel, then every pixel repeated a whole number of
// times (32 to 48: every second pixel, each three times). When pixels are dropped, each axis
// keeps the columns (rows) that carry the most one-pixel-wide lines, so thin seams survive the
// reduction instead of vanishing.
QImage PixelScaled(const QImage& image, int size);

} // namespace ostrivan
