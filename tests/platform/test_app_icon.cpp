/*
 * Checks the indexed icon picture pixel by pixel: its size and colour table, its black corners,
 * the area of each of four pure colours, and last that the icon hands out the same picture. The
 * tests share no state. Two of them convert to Format_RGB32, so that pixels compare as plain
 * opaque colours and not as palette entries.
 */
#include "platform/AppIcon.h"

#include <QImage>
#include <QSet>

#include <map>

#include <gtest/gtest.h>

namespace ostrivan {
namespace {

QSet<QRgb> Colours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return colours;
}

TEST(AppIcon, IsThirtyTwoSquareInSixteenColours)
{
    const QImage image = AppIconImage();
    EXPECT_EQ(image.size(), QSize(32, 32));
    // colorCount is 0 for an image without a colour table, so this bound alone would let a
    // true-colour image through; the next check closes that gap.
    EXPECT_LE(image.colorCount(), 16);
    EXPECT_GT(image.colorCount(), 0) << "a colour table is expected";
    EXPECT_LE(Colours(image).size(), 16);
}

TEST(AppIcon, ShowsFourPieceColoursOnBlack)
{
    const QImage image = AppIconImage().convertToFormat(QImage::Format_RGB32);
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        EXPECT_EQ(image.pixel(corner), qRgb(0, 0, 0)) << corner.x() << "," << corner.y();

    struct Expected
    {
        const char* name;
        QRgb colour;
    };
    constexpr Expected expected[] = {
        {"magenta", qRgb(255, 0, 255)},
        {"yellow", qRgb(255, 255, 0)},
        {"green", qRgb(0, 255, 0)},
        {"blue", qRgb(0, 0, 255)},
    };
    // Looking up a colour that was never drawn yields 0, so a missing piece colour fails the area
    // check below.
    std::map<QRgb, int> counts;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x)
            ++counts[image.pixel(x, y)];
    }
    int pieceArea = 0;
    for (const Expected& e : expected) {
        // Five cells of a visible size each: well over five pixels.
        EXPECT_GE(counts[e.colour], 5 * 9) << e.name;
        pieceArea += counts[e.colour];
    }
    // Black and the four piece colours are all there is.
    EXPECT_EQ(pieceArea + counts[qRgb(0, 0, 0)], 32 * 32);
}

TEST(AppIcon, IconOffersTheImage)
{
    const QIcon icon = AppIcon();
    ASSERT_FALSE(icon.isNull());
    // QImage equality also compares the format, so both sides are brought to the same one.
    const QImage shown = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, AppIconImage().convertToFormat(QImage::Format_RGB32));
}

} // namespace
} // namespace ostrivan
