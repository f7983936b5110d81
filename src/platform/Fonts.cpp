#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace ostrivan {

namespace {

QString ResolveFamily()
{
    // Metric-compatible with the layouts' font first, then other fixed-pitch Japanese fonts.
    static const QStringList candidates = {
        QStringLiteral("IPAGothic"),   QStringLiteral("IPAゴシック"),
        QStringLiteral("IPAexGothic"), QStringLiteral("Noto Sans Mono CJK JP"),
        QStringLiteral("VL Gothic"),   QStringLiteral("TakaoGothic"),
    };
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : candidates) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

} // namespace

QFont LayoutFont()
{
    static const QString family = ResolveFamily();
    QFont font(family);
    font.setPixelSize(12);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

void UseJapaneseApplicationFont()
{
    QFont font = QGuiApplication::font();
    // By name, without asking the font database for its families: that would load every font
    // of the system before the first frame.
    font.setFamilies({QStringLiteral("IPAGothic")});
    QGuiApplication::setFont(font);
}

} // namespace ostrivan
