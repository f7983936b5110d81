#pragma once

#include "board/PixelRect.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <vector>

class QPainter;

namespace ostrivan {

// Writes each rectangle, moved by -`origin` and cut to the image, straight into a 32-bit image,
// back to front. Every rectangle is opaque, so each pixel is the colour itself: the pixels
// QPainter's fillRect gives, without a painter's set-up and span blending for each of the
// dozens of small rectangles a piece or a board is drawn in.
void FillRects(QImage& image, const std::vector<FilledRect>& rects, QPoint origin = {});

// Paints the rectangles moved by `offset`, back to front, cut to `area` (in the painter's
// coordinates, inside what the painter may paint): written straight into the painter's image
// where the pixels come out the same (a 32-bit image, no scaling, plain opaque drawing), else
// filled by the painter.
void PaintRects(QPainter& painter, const std::vector<FilledRect>& rects, QPoint offset,
                const QRect& area);

} // namespace ostrivan
