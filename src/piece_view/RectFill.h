#pragma once

#include "board/PixelRect.h"

#include <QImage>
#include <QPoint>

#include <vector>

namespace ostrivan {

// Writes each rectangle, moved by -`origin` and cut to the image, straight into a 32-bit image,
// back to front. Every rectangle is opaque, so each pixel is the colour itself: the pixels
// QPainter's fillRect gives, without a painter's set-up and span blending for each of the
// dozens of small rectangles a piece or a board is drawn in.
void FillRects(QImage& image, const std::vector<FilledRect>& rects, QPoint origin = {});

} // namespace ostrivan
