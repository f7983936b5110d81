// The layouts' font must resolve to a fixed-pitch Japanese font in which a full-width character
// takes exactly two half-width ones: the how-to-play figures rely on it.
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

#include <gtest/gtest.h>

using namespace ostrivan;

TEST(LayoutFont, PrefersIpaGothicAtTwelvePixels)
{
    const QFont font = LayoutFont();
    EXPECT_EQ(font.pixelSize(), 12);
    if (QFontDatabase::families().contains(QStringLiteral("IPAGothic")))
        EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("IPAGothic"));
    else
        GTEST_SKIP() << "IPAGothic (fonts-ipafont-gothic) is not installed";
}

TEST(LayoutFont, FullWidthIsTwiceHalfWidth)
{
    const QFontMetrics metrics(LayoutFont());
    const int half = metrics.horizontalAdvance(QStringLiteral("a"));
    ASSERT_GT(half, 0);
    for (const QString& wide :
         {QStringLiteral("□"), QStringLiteral("■"), QStringLiteral("　"), QStringLiteral("盤")})
        EXPECT_EQ(metrics.horizontalAdvance(wide), 2 * half) << wide.toStdString();
    for (const QString& narrow : {QStringLiteral("ｹ"), QStringLiteral(" "), QStringLiteral("9")})
        EXPECT_EQ(metrics.horizontalAdvance(narrow), half) << narrow.toStdString();
}
