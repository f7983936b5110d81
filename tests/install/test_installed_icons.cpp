// The icons installed into the hicolor theme, read back from the prefix: the scalable drawing,
// and the PNG sizes rendered from it, each sharp, centred and showing the game's own 32-pixel
// icon's four pieces cell for cell.
#include "platform/AppIcon.h"
#include "support/StandardBoard.h"

#include <QImage>
#include <QSet>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

QString Themed(const QString& folder, const QString& suffix)
{
    return QStringLiteral("%1/share/icons/hicolor/%2/apps/%3.%4")
        .arg(qEnvironmentVariable("OSTRIVAN_INSTALLED"), folder,
             qEnvironmentVariable("OSTRIVAN_APP_ID"), suffix);
}

QImage Installed(int size)
{
    return QImage(Themed(QStringLiteral("%1x%1").arg(size), QStringLiteral("png")))
        .convertToFormat(QImage::Format_ARGB32);
}

// The game's icon: a 5 x 4 box of cells, 5 pixels each and 6 apart, its corner at 1, 4.
const QImage& GameIcon()
{
    static const QImage icon = ostrivan::AppIconImage().convertToFormat(QImage::Format_ARGB32);
    return icon;
}
constexpr int kColumns = 5;
constexpr int kRows = 4;
QRgb GameCell(int column, int row)
{
    return GameIcon().pixel(1 + 6 * column + 2, 4 + 6 * row + 2);
}

TEST(ScalableIcon, IsAnSvgDrawingOfASquare)
{
    QSvgRenderer svg(Themed(QStringLiteral("scalable"), QStringLiteral("svg")));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBoxF().width(), svg.viewBoxF().height());
}

class RenderedIcon : public ::testing::TestWithParam<int>
{
};

TEST_P(RenderedIcon, ShowsTheGameIconsPiecesCellForCell)
{
    const int size = GetParam();
    const QImage icon = Installed(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    // The middle of each of the game icon's cells, scaled: the same colour, unblended.
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int x = static_cast<int>((1 + 6 * column + 2.5) * size / 32);
            const int y = static_cast<int>((4 + 6 * row + 2.5) * size / 32);
            EXPECT_EQ(icon.pixel(x, y), GameCell(column, row))
                << "cell " << column << "," << row << " at " << x << "," << y;
        }
    }
}

TEST_P(RenderedIcon, IsSharpWithBlackBetweenAnyTwoPieces)
{
    const int size = GetParam();
    const QImage icon = Installed(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    QSet<QRgb> flat;
    for (int y = 0; y < GameIcon().height(); ++y) {
        for (int x = 0; x < GameIcon().width(); ++x)
            flat.insert(GameIcon().pixel(x, y));
    }
    const QRgb black = qRgb(0, 0, 0);
    QSet<QRgb> seen;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb p = icon.pixel(x, y);
            // Opaque and one of the game icon's own colours: no edge is smeared over two pixels.
            ASSERT_TRUE(flat.contains(p)) << std::hex << p << " at " << std::dec << x << "," << y;
            seen.insert(p);
            if (p == black)
                continue;
            if (x + 1 < size && icon.pixel(x + 1, y) != black) {
                ASSERT_EQ(icon.pixel(x + 1, y), p) << "pieces touch at " << x << "," << y;
            }
            if (y + 1 < size && icon.pixel(x, y + 1) != black) {
                ASSERT_EQ(icon.pixel(x, y + 1), p) << "pieces touch at " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(seen, flat) << "black and all four pieces";
}

TEST_P(RenderedIcon, HasThePiecesInTheMiddle)
{
    const int size = GetParam();
    const QImage icon = Installed(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    QRect pieces;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (icon.pixel(x, y) != qRgb(0, 0, 0))
                pieces |= QRect(x, y, 1, 1);
        }
    }
    const int left = pieces.left(), right = size - 1 - pieces.right();
    const int top = pieces.top(), bottom = size - 1 - pieces.bottom();
    // Where the margins add up to an odd number of pixels, one of them has the extra one.
    EXPECT_LE(std::abs(left - right), 1) << left << " " << right;
    EXPECT_LE(std::abs(top - bottom), 1) << top << " " << bottom;
    EXPECT_GT(top, left) << "the box is wider than tall";
}

INSTANTIATE_TEST_SUITE_P(Sizes, RenderedIcon, ::testing::Values(16, 32, 48, 64, 128, 256));

} // namespace
