// The icons installed into the hicolor theme, read back from the prefix: six sizes, each the
// program's own 32 x 32 icon scaled by whole pixels, colours never blended.
#include "platform/AppIcon.h"

#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <array>

namespace {

QImage Installed(int size)
{
    const QString prefix = qEnvironmentVariable("OSTRIVAN_INSTALLED");
    const QString id = qEnvironmentVariable("OSTRIVAN_APP_ID");
    return QImage(QStringLiteral("%1/share/icons/hicolor/%2x%2/apps/%3.png")
                      .arg(prefix)
                      .arg(size)
                      .arg(id))
        .convertToFormat(QImage::Format_RGB32);
}

QImage Original()
{
    return ostrivan::AppIconImage().convertToFormat(QImage::Format_RGB32);
}

class UpscaledIcon : public ::testing::TestWithParam<int>
{
};

TEST_P(UpscaledIcon, RepeatsEveryPixelAsAWholeSquare)
{
    const int size = GetParam();
    const QImage icon = Installed(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    const QImage original = Original();
    const int factor = size / original.width();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            ASSERT_EQ(icon.pixel(x, y), original.pixel(x / factor, y / factor))
                << "at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, UpscaledIcon, ::testing::Values(32, 64, 128, 256));

TEST(IconOf48, IsTheSixteenPixelIconTimesThree)
{
    // 48 is no whole multiple of 32, but of 16: one and a half pixels each would blur.
    const QImage icon = Installed(48);
    const QImage small = Installed(16);
    ASSERT_EQ(icon.size(), QSize(48, 48));
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x)
            ASSERT_EQ(icon.pixel(x, y), small.pixel(x / 3, y / 3)) << "at " << x << "," << y;
    }
}

TEST(IconOf16, KeepsEverySecondPixelAndTheSeamsBetweenPieces)
{
    const QImage icon = Installed(16);
    ASSERT_EQ(icon.size(), QSize(16, 16));
    const QImage original = Original();
    // Every second column and row of the original, taken from one of the four possible offsets.
    bool sampled = false;
    for (int dy = 0; dy < 2 && !sampled; ++dy) {
        for (int dx = 0; dx < 2 && !sampled; ++dx) {
            bool all = true;
            for (int y = 0; y < 16 && all; ++y) {
                for (int x = 0; x < 16 && all; ++x)
                    all = icon.pixel(x, y) == original.pixel(2 * x + dx, 2 * y + dy);
            }
            sampled = all;
        }
    }
    EXPECT_TRUE(sampled);
    // As in the original, two pieces never touch: black lies between any two colours, and all
    // four pieces are still there.
    const QRgb black = qRgb(0, 0, 0);
    QSet<QRgb> colours;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb p = icon.pixel(x, y);
            if (p == black)
                continue;
            colours.insert(p);
            if (x + 1 < 16 && icon.pixel(x + 1, y) != black) {
                EXPECT_EQ(icon.pixel(x + 1, y), p) << "pieces touch at " << x << "," << y;
            }
            if (y + 1 < 16 && icon.pixel(x, y + 1) != black) {
                EXPECT_EQ(icon.pixel(x, y + 1), p) << "pieces touch at " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(colours.size(), 4);
}

} // namespace
