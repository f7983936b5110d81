#pragma once

#include <QString>
#include <QStringList>

namespace ostrivan {

// The languages the game speaks. Japanese is the language of the source texts.
enum class Language
{
    Japanese,
    English
};

// The player's choice in the menu, remembered between sessions.
enum class LanguageChoice
{
    Automatic, // follow the system's UI languages
    Japanese,
    English
};

// The language for the system's UI languages, most preferred first (as
// `QLocale::system().uiLanguages()` gives them): the first that is Japanese or English; else
// Japanese where no language is set (an empty list, "C" or "POSIX"), and English for any other,
// since more players read English than Japanese.
Language LanguageForSystem(const QStringList& uiLanguages);

// The language a choice stands for on this system.
Language LanguageFor(LanguageChoice choice, const QStringList& uiLanguages);

// The choice as the settings file keeps it ("auto", "ja", "en"), and back; an unknown or
// missing word reads as Automatic.
QString LanguageChoiceKey(LanguageChoice choice);
LanguageChoice LanguageChoiceFromKey(const QString& key);

} // namespace ostrivan
