#include "app/SettingsFile.h"

#include "files/FileSystem.h"
#include "files/SettingsText.h"

#include <QAction>

#include <string>

namespace ostrivan {

namespace {

FileSystem& Files(FileSystem* system)
{
    return system != nullptr ? *system : SystemFiles();
}

} // namespace

QString SettingValue(const std::filesystem::path& dataDirectory, const char* key,
                     const QString& fallback, FileSystem* system)
{
    const std::optional<std::string> value =
        ReadSettingsFile(Files(system), SettingsFilePath(dataDirectory)).value(key);
    return value ? QString::fromStdString(*value) : fallback;
}

bool StoreSettingValue(const std::filesystem::path& dataDirectory, const char* key,
                       const QString& value, FileSystem* system)
{
    return StoreSetting(Files(system), SettingsFilePath(dataDirectory), key, value.toStdString());
}

QAction* NewOptionAction(QObject* parent, const char* objectName, const QString& caption,
                         const std::filesystem::path& dataDirectory, const char* key)
{
    auto* action = new QAction(caption, parent);
    action->setObjectName(QLatin1String(objectName));
    action->setCheckable(true);
    action->setChecked(SettingsFlagValue(
        ReadSettingsFile(SystemFiles(), SettingsFilePath(dataDirectory)).value(key)));
    // Qt's own settings class is not used: it would wait on a FIFO at the name, loop on a lock
    // file it cannot make, read a file of any size whole, and take the path as text.
    QObject::connect(
        action, &QAction::toggled, action, [dataDirectory, name = std::string(key)](bool on) {
            StoreSetting(SystemFiles(), SettingsFilePath(dataDirectory), name, SettingsFlag(on));
        });
    return action;
}

} // namespace ostrivan
