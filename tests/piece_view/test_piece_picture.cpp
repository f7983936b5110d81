// A piece's picture, written pixel by pixel into its image, is exactly what a painter filling
// the look's rectangles would give: every piece in all eight orientations, every look, at the
// board's cell size and at the small ones of previews and thumbnails.
#include "piece_view/PiecePainter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace ostrivan {
namespace {

QImage PaintedByFillRect(const PieceLook& look)
{
    QImage image(PieceWidth(look), PieceHeight(look), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const FilledRect& part : PieceDrawing(look)) {
        const PixelRect& r = part.rect;
        painter.fillRect(QRect(r.x, r.y, r.width, r.height),
                         QColor::fromRgb(ColourToArgb(part.colour)));
    }
    return image;
}

TEST(PiecePicture, IsThePixelsAPainterWouldFill)
{
    for (int n = 1; n <= kPieceCount; ++n) {
        PieceShape shape = kStandardShapes[static_cast<std::size_t>(n - 1)];
        for (int orientation = 0; orientation < 8; ++orientation) {
            shape = orientation == 4 ? shape.mirrored() : shape.rotatedLeft();
            for (const int cellSize : {32, 9, 4, 1}) {
                for (int flags = 0; flags < 8; ++flags) {
                    const PieceLook look{shape,
                                         RgbColour(17 * n, 255 - 9 * n, 3 * n),
                                         cellSize,
                                         (flags & 1) != 0,
                                         (flags & 2) != 0,
                                         (flags & 4) != 0};
                    SCOPED_TRACE(testing::Message()
                                 << "piece " << n << " orientation " << orientation << " cell "
                                 << cellSize << " flags " << flags);
                    const QImage fast = PieceImage(look);
                    ASSERT_EQ(fast.format(), QImage::Format_ARGB32_Premultiplied);
                    ASSERT_TRUE(fast == PaintedByFillRect(look));
                }
            }
        }
    }
}

} // namespace
} // namespace ostrivan
