#include "platform/Translations.h"

#include "platform/Fonts.h"
#include "platform/QtTranslation.h"

#include <QApplication>
#include <QWidget>

namespace ostrivan {

namespace {

Language s_current = Language::Japanese;

// lrelease's output, embedded by the build, so a copied or installed binary carries it.
const QString kGameTranslations = QStringLiteral(":/i18n");

} // namespace

Language CurrentLanguage()
{
    return s_current;
}

Translations::Translations(QCoreApplication& app)
    : QObject(&app), m_qtDirectory(QtTranslationsPath())
{
    setObjectName(QStringLiteral("OstrivanTranslations"));
}

Translations& Translations::instance()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (auto* existing = app->findChild<Translations*>(QStringLiteral("OstrivanTranslations"),
                                                       Qt::FindDirectChildrenOnly))
        return *existing;
    return *new Translations(*app);
}

void Translations::install(QTranslator& translator, bool& loaded, bool& tried, const QString& name,
                           const QString& directory)
{
    if (!tried) {
        tried = true;
        loaded = translator.load(name, directory);
    }
    // Installing one already installed moves it to the front, which is harmless.
    if (loaded)
        QCoreApplication::installTranslator(&translator);
}

void Translations::remove(QTranslator& translator, bool loaded)
{
    if (loaded)
        QCoreApplication::removeTranslator(&translator);
}

void Translations::use(Language language)
{
    // Every window would be worded again for nothing.
    if (m_inUse == language)
        return;
    m_inUse = language;
    s_current = language;
    if (language == Language::English) {
        remove(m_qtJapanese, m_qtJapaneseLoaded);
        install(m_english, m_englishLoaded, m_englishTried, QStringLiteral("ostrivan_en"),
                kGameTranslations);
    } else {
        remove(m_english, m_englishLoaded);
        // Without Qt's translation Qt keeps its English texts and the game carries on.
        install(m_qtJapanese, m_qtJapaneseLoaded, m_qtJapaneseTried, QStringLiteral("qtbase_ja"),
                m_qtDirectory);
    }
    RefreshApplicationFont();
    RefreshLayoutFonts();
}

} // namespace ostrivan
