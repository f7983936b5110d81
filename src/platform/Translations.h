#pragma once

#include "platform/Language.h"

#include <QObject>
#include <QTranslator>

#include <optional>

class QCoreApplication;

namespace ostrivan {

// The language the game's texts are in now: Japanese until a translation is put in use.
Language CurrentLanguage();

// The process's translators: the game's English and Qt's own Japanese (standard buttons, the
// text boxes' context menus), each loaded once, the first time it is needed. Switching installs
// and removes them, and Qt then sends every widget a QEvent::LanguageChange. A child of the
// application object, so every window of the process shares it.
class Translations : public QObject
{
    Q_OBJECT

public:
    static Translations& instance();

    // Puts the language in use: its translators installed, the others removed, the application's
    // font set for it (once it follows the language) and the layout font of every marked widget
    // set anew.
    void use(Language language);

    // Where Qt's own translations are looked for; Qt's installed ones unless a test says.
    void setQtDirectory(const QString& directory) { m_qtDirectory = directory; }

private:
    explicit Translations(QCoreApplication& app);
    void install(QTranslator& translator, bool& loaded, bool& tried, const QString& name,
                 const QString& directory);
    void remove(QTranslator& translator, bool loaded);

    QTranslator m_english;
    QTranslator m_qtJapanese;
    bool m_englishLoaded = false;
    bool m_englishTried = false;
    bool m_qtJapaneseLoaded = false;
    bool m_qtJapaneseTried = false;
    QString m_qtDirectory;
    // The language whose translators are installed; none before the first use.
    std::optional<Language> m_inUse;
};

} // namespace ostrivan
