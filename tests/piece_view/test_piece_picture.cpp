// A piece's picture, written pixel by pixel into its image, is exactly what a painter filling
// the look's rectangles would give: every piece in all eight orientations, every look, at the
// board's cell size and at the small ones of previews and thumbnails. The window's painter
// copies only the pixels the piece covers, and leaves every other pixel as it was.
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

// What the window's painter leaves on a background: the picture where it is opaque, the
// background elsewhere, whole or cut to an area.
TEST(PiecePicture, PaintedOverABackgroundShowsItWhereThePieceIsNot)
{
    const QColor background(201, 0, 203);
    for (int n = 1; n <= kPieceCount; ++n) {
        PieceShape shape = kStandardShapes[static_cast<std::size_t>(n - 1)];
        for (int orientation = 0; orientation < 8; ++orientation) {
            shape = orientation == 4 ? shape.mirrored() : shape.rotatedLeft();
            for (int flags = 0; flags < 16; ++flags) {
                const PieceLook look{shape,
                                     RgbColour(17 * n, 255 - 9 * n, 3 * n),
                                     31,
                                     (flags & 1) != 0,
                                     (flags & 2) != 0,
                                     (flags & 4) != 0};
                const char letter = (flags & 8) != 0 ? 'F' : 0;
                SCOPED_TRACE(testing::Message() << "piece " << n << " orientation " << orientation
                                                << " flags " << flags);
                const QPoint at(5, 7);
                const QSize size(PieceWidth(look) + 10, PieceHeight(look) + 14);
                for (const QRect& area :
                     {QRect(QPoint(0, 0), size), QRect(at + QPoint(20, 3), QSize(41, 23))}) {
                    QImage expected(size, QImage::Format_RGB32);
                    expected.fill(background);
                    {
                        QPainter painter(&expected);
                        painter.setClipRect(area);
                        painter.drawImage(at, PieceImage(look, letter));
                    }
                    QImage painted(size, QImage::Format_RGB32);
                    painted.fill(background);
                    {
                        PiecePainter piece;
                        piece.setLetter(letter);
                        QPainter painter(&painted);
                        piece.paint(painter, look, at, area);
                    }
                    ASSERT_TRUE(painted == expected);
                }
            }
        }
    }
}

} // namespace
} // namespace ostrivan
