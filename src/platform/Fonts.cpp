#include "platform/Fonts.h"

#include "platform/Translations.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace ostrivan {

namespace {

constexpr const char* kFontUseProperty = "ostrivanLayoutFont";

QString ResolveFamily(const QStringList& candidates, QFontDatabase::SystemFont fallback)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : candidates) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return QFontDatabase::systemFont(fallback).family();
}

QString JapaneseFamily()
{
    // Metric-compatible with the layouts' font first, then other fixed-pitch Japanese fonts.
    static const QString family = ResolveFamily(
        {
            QStringLiteral("IPAGothic"),
            QStringLiteral("IPAゴシック"),
            QStringLiteral("IPAexGothic"),
            QStringLiteral("Noto Sans Mono CJK JP"),
            QStringLiteral("VL Gothic"),
            QStringLiteral("TakaoGothic"),
        },
        QFontDatabase::FixedFont);
    return family;
}

QString LatinFamily(FontUse use)
{
    static const QString sans =
        ResolveFamily({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")},
                      QFontDatabase::GeneralFont);
    static const QString mono =
        ResolveFamily({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")},
                      QFontDatabase::FixedFont);
    return use == FontUse::Columns ? mono : sans;
}

} // namespace

QFont LayoutFont(FontUse use)
{
    const bool english = CurrentLanguage() == Language::English && use != FontUse::Figures;
    QFont font(english ? LatinFamily(use) : JapaneseFamily());
    font.setPixelSize(12);
    if (!english || use == FontUse::Columns) {
        font.setStyleHint(QFont::Monospace);
        font.setFixedPitch(true);
    }
    return font;
}

void UseLayoutFont(QWidget* widget, FontUse use)
{
    widget->setProperty(kFontUseProperty, static_cast<int>(use));
    widget->setFont(LayoutFont(use));
}

void RefreshLayoutFonts()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        const QVariant use = widget->property(kFontUseProperty);
        if (use.isValid())
            widget->setFont(LayoutFont(static_cast<FontUse>(use.toInt())));
    }
}

namespace {

bool s_applicationFontFollows = false;

const QFont& PlatformFont()
{
    // Taken before the game sets a font of its own, so that each language's font is made from the
    // same one whatever came before.
    static const QFont font = QGuiApplication::font();
    return font;
}

} // namespace

QFont ApplicationFont(Language language)
{
    QFont font = PlatformFont();
    // By name, without asking the font database for its families: that would load every font
    // of the system before the first frame.
    font.setFamilies({language == Language::English ? QStringLiteral("DejaVu Sans")
                                                    : QStringLiteral("IPAGothic")});
    return font;
}

void ApplicationFontFollowsLanguage()
{
    PlatformFont();
    s_applicationFontFollows = true;
    RefreshApplicationFont();
}

void RefreshApplicationFont()
{
    if (!s_applicationFontFollows)
        return;
    const QFont font = ApplicationFont(CurrentLanguage());
    // Setting the same font again would still send every window a font change.
    if (QGuiApplication::font() != font)
        QGuiApplication::setFont(font);
}

} // namespace ostrivan
