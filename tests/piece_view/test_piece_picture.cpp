// A piece's picture, written pixel by pixel into its image, is exactly what a painter filling
// the look's rectangles would give: every piece in all eight orientations, every look, at the
// board's cell size and at the small ones of previews and thumbnails. The window's painter
// copies only the pixels the piece covers, and leaves every other pixel as it was.
#include "piece_view/PiecePainter.h"
#include "piece_view/RectFill.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTransform>

#include <functional>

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

// Rectangles are written straight into the image a painter draws into where that gives its
// pixels, and filled by it elsewhere: on every kind of device and painter the game draws with,
// the result is what the painter's own fills give, moved and cut the same way.
TEST(PaintRects, GivesThePaintersFillsOnEveryDevice)
{
    const PieceLook look{kStandardShapes[5], RgbColour(200, 40, 90), 31, true, false, true};
    const std::vector<FilledRect> parts = PieceDrawing(look);
    const QSize size(PieceWidth(look) + 20, PieceHeight(look) + 20);
    const QPoint offset(7, 5);
    struct Case
    {
        const char* name;
        std::function<QImage(const std::function<void(QPainter&)>&)> draw;
        QTransform transform;
    };
    const auto onImage = [size](QImage::Format format) {
        return [size, format](const std::function<void(QPainter&)>& paint) {
            QImage image(size, format);
            image.fill(QColor(1, 2, 3));
            {
                QPainter painter(&image);
                paint(painter);
            }
            return image.convertToFormat(QImage::Format_RGB32);
        };
    };
    const auto onPixmap = [size](const std::function<void(QPainter&)>& paint) {
        QPixmap pixmap(size);
        pixmap.fill(QColor(1, 2, 3));
        {
            QPainter painter(&pixmap);
            paint(painter);
        }
        return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    };
    const Case cases[] = {
        {"32-bit image", onImage(QImage::Format_RGB32), {}},
        {"image with alpha", onImage(QImage::Format_ARGB32_Premultiplied), {}},
        {"24-bit image", onImage(QImage::Format_RGB888), {}},
        {"pixmap", onPixmap, {}},
        {"moved painter", onImage(QImage::Format_RGB32), QTransform::fromTranslate(-3, 4)},
        {"scaled painter", onImage(QImage::Format_RGB32), QTransform::fromScale(2, 1)},
        {"half-pixel move", onImage(QImage::Format_RGB32), QTransform::fromTranslate(0.5, 0)},
    };
    for (const Case& c : cases) {
        for (const QRect& area : {QRect(QPoint(), size), QRect(12, 9, 23, 41)}) {
            SCOPED_TRACE(testing::Message() << c.name << " area " << area.x());
            const QImage written = c.draw([&](QPainter& painter) {
                painter.setTransform(c.transform);
                painter.setClipRect(area);
                PaintRects(painter, parts, offset, area);
            });
            const QImage filled = c.draw([&](QPainter& painter) {
                painter.setTransform(c.transform);
                painter.setClipRect(area);
                for (const FilledRect& part : parts) {
                    const PixelRect& r = part.rect;
                    painter.fillRect(QRect(r.x, r.y, r.width, r.height).translated(offset) & area,
                                     QColor::fromRgb(ColourToArgb(part.colour)));
                }
            });
            EXPECT_TRUE(written == filled);
        }
    }
}

} // namespace
} // namespace ostrivan
