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

namespace {

void BuildLanguageMenu(QMenu& options, QAction& item, const std::filesystem::path& dataDirectory)
{
    auto* menu = new QMenu(&options);
    menu->setObjectName(QStringLiteral("MenuLanguage"));
    menu->setTitle(item.text());
    menu->setAccessibleName(QString::fromUtf8("言語 / Language"));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    const LanguageChoice stored = StoredLanguageChoice(dataDirectory);
    for (const ChoiceItem& choiceItem : kChoices) {
        QAction* action = menu->addAction(QString::fromUtf8(choiceItem.caption));
        action->setObjectName(QLatin1String(choiceItem.name));
        action->setCheckable(true);
        action->setChecked(choiceItem.choice == stored);
        group->addAction(action);
        const LanguageChoice choice = choiceItem.choice;
        QObject::connect(action, &QAction::triggered, menu, [dataDirectory, choice] {
            StoreSettingValue(dataDirectory, kLanguageKey, LanguageChoiceKey(choice));
            Use(choice);
        });
    }
    item.setMenu(menu);
}

} // namespace

QAction* NewLanguageItem(QMenu& options, const std::filesystem::path& dataDirectory)
{
    auto* item = new QAction(QString::fromUtf8("言語 / Lan&guage"), &options);
    item->setObjectName(QStringLiteral("MenuLanguageItem"));
    // Built when the Options menu first opens: one more menu made before the first frame would
    // take its polish, move and resize events with the window's, for a choice seldom made.
    QObject::connect(&options, &QMenu::aboutToShow, item, [&options, item, dataDirectory] {
        if (item->menu() == nullptr)
            BuildLanguageMenu(options, *item, dataDirectory);
    });
    return item;
}

} // namespace ostrivan
