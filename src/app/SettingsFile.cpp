#include "app/SettingsFile.h"

#include "files/FileSystem.h"
#include "files/SettingsText.h"

#include <QAction>

#include <string>
#include <utility>

namespace ostrivan {

namespace {

FileSystem& Files(FileSystem* system)
{
    return system != nullptr ? *system : SystemFiles();
}

} // namespace

StoredSettings::StoredSettings(std::filesystem::path dataDirectory, FileSystem* system)
    : m_directory(std::move(dataDirectory)),
      m_text(ReadSettingsFile(Files(system), SettingsFilePath(m_directory)))
{
}

QString StoredSettings::value(const char* key, const QString& fallback) const
{
    const std::optional<std::string> value = m_text.value(key);
    return value ? QString::fromStdString(*value) : fallback;
}

bool StoredSettings::flag(const char* key) const
{
    return SettingsFlagValue(m_text.value(key));
}

QString SettingValue(const std::filesystem::path& dataDirectory, const char* key,
                     const QString& fallback, FileSystem* system)
{
    return StoredSettings(dataDirectory, system).value(key, fallback);
}

bool StoreSettingValue(const std::filesystem::path& dataDirectory, const char* key,
                       const QString& value, FileSystem* system)
{
    return StoreSetting(Files(system), SettingsFilePath(dataDirectory), key, value.toStdString());
}

QAction* NewOptionAction(QObject* parent, const char* objectName, const QString& caption,
                         const StoredSettings& stored, const char* key)
{
    auto* action = new QAction(caption, parent);
    action->setObjectName(QLatin1String(objectName));
    action->setCheckable(true);
    action->setChecked(stored.flag(key));
    // Qt's own settings class is not used: it would wait on a FIFO at the name, loop on a lock
    // file it cannot make, read a file of any size whole, and take the path as text.
    QObject::connect(action, &QAction::toggled, action,
                     [dataDirectory = stored.directory(), name = std::string(key)](bool on) {
                         StoreSetting(SystemFiles(), SettingsFilePath(dataDirectory), name,
                                      SettingsFlag(on));
                     });
    return action;
}

} // namespace ostrivan
