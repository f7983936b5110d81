/*
 * Settles which language the game uses, and turns the player's choice into its settings word and
 * back. An explicit choice wins at once, while Automatic falls through to a scan of the system's
 * language tags. Both key conversions read one table, so a word that was written reads back as the
 * same choice.
 */
#include "platform/Language.h"

#include <array>

namespace ostrivan {

Language LanguageForSystem(const QStringList& uiLanguages)
{
    bool anySet = false;
    for (const QString& tag : uiLanguages) {
        // "en-GB" comes without a plain "en" after it, so the primary subtag decides.
        const QString primary =
            tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (primary == QLatin1String("ja"))
            return Language::Japanese;
        if (primary == QLatin1String("en"))
            return Language::English;
        // Noted without ending the scan, as a later tag may still decide: "de", "ja" gives
        // Japanese, "de" alone English.
        if (!primary.isEmpty() && primary != QLatin1String("c") &&
            primary != QLatin1String("posix"))
            anySet = true;
    }
    return anySet ? Language::English : Language::Japanese;
}

Language LanguageFor(LanguageChoice choice, const QStringList& uiLanguages)
{
    switch (choice) {
    case LanguageChoice::Japanese:
        return Language::Japanese;
    case LanguageChoice::English:
        return Language::English;
    case LanguageChoice::Automatic:
        break;
    }
    return LanguageForSystem(uiLanguages);
}

namespace {

struct ChoiceKey
{
    LanguageChoice choice;
    const char* key;
};

constexpr std::array<ChoiceKey, 3> kChoiceKeys = {{
    {LanguageChoice::Automatic, "auto"},
    {LanguageChoice::Japanese, "ja"},
    {LanguageChoice::English, "en"},
}};

} // namespace

QString LanguageChoiceKey(LanguageChoice choice)
{
    for (const ChoiceKey& k : kChoiceKeys) {
        if (k.choice == choice)
            return QLatin1String(k.key);
    }
    // A value with no row is written as the first one, so Automatic has to stay at the top.
    return QLatin1String(kChoiceKeys[0].key);
}

LanguageChoice LanguageChoiceFromKey(const QString& key)
{
    for (const ChoiceKey& k : kChoiceKeys) {
        if (key == QLatin1String(k.key))
            return k.choice;
    }
    // The match is case-sensitive, so "JA" ends here too.
    return LanguageChoice::Automatic;
}

} // namespace ostrivan
