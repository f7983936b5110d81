#include "app/LanguageMenu.h"

#include "app/SettingsFile.h"
#include "platform/Translations.h"

#include <QActionGroup>
#include <QLocale>
#include <QMenu>

#include <array>

namespace ostrivan {

namespace {

constexpr const char* kLanguageKey = "Options/Language";

struct ChoiceItem
{
    LanguageChoice choice;
    const char* name;
    const char* caption;
};

// Not through tr(): each names itself in its own language, and "自動" says it in both, so a
// player who cannot read the language in use still finds the way back.
constexpr std::array<ChoiceItem, 3> kChoices = {{
    {LanguageChoice::Automatic, "MenuLanguageAuto", "自動 / &Automatic"},
    {LanguageChoice::Japanese, "MenuLanguageJapanese", "日本語(&J)"},
    {LanguageChoice::English, "MenuLanguageEnglish", "&English"},
}};

void Use(LanguageChoice choice)
{
    Translations::instance().use(LanguageFor(choice, QLocale::system().uiLanguages()));
}

} // namespace

LanguageChoice StoredLanguageChoice(const std::filesystem::path& dataDirectory)
{
    return LanguageChoiceFromKey(SettingValue(dataDirectory, kLanguageKey));
}

void UseStoredLanguage(const std::filesystem::path& dataDirectory)
{
    Use(StoredLanguageChoice(dataDirectory));
}

QMenu* AddLanguageMenu(QMenu& options, const std::filesystem::path& dataDirectory)
{
    QMenu* menu = options.addMenu(QString::fromUtf8("言語 / Lan&guage"));
    menu->setObjectName(QStringLiteral("MenuLanguage"));
    menu->setAccessibleName(QString::fromUtf8("言語 / Language"));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    const LanguageChoice stored = StoredLanguageChoice(dataDirectory);
    for (const ChoiceItem& item : kChoices) {
        QAction* action = menu->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QLatin1String(item.name));
        action->setCheckable(true);
        action->setChecked(item.choice == stored);
        group->addAction(action);
        const LanguageChoice choice = item.choice;
        QObject::connect(action, &QAction::triggered, menu, [dataDirectory, choice] {
            StoreSettingValue(dataDirectory, kLanguageKey, LanguageChoiceKey(choice));
            Use(choice);
        });
    }
    return menu;
}

} // namespace ostrivan
