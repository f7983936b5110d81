#include "app/SettingsFile.h"

#include <QAction>
#include <QSettings>

namespace ostrivan {

QString SettingValue(const std::filesystem::path& dataDirectory, const char* key,
                     const QString& fallback)
{
    return QSettings(SettingsFilePath(dataDirectory), QSettings::IniFormat)
        .value(QLatin1String(key), fallback)
        .toString();
}

bool StoreSettingValue(const std::filesystem::path& dataDirectory, const char* key,
                       const QString& value)
{
    QSettings settings(SettingsFilePath(dataDirectory), QSettings::IniFormat);
    settings.setValue(QLatin1String(key), value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QAction* NewOptionAction(QObject* parent, const char* objectName, const QString& caption,
                         const std::filesystem::path& dataDirectory, const char* key)
{
    auto* action = new QAction(caption, parent);
    action->setObjectName(QLatin1String(objectName));
    action->setCheckable(true);
    const QString path = SettingsFilePath(dataDirectory);
    const QString name = QLatin1String(key);
    action->setChecked(QSettings(path, QSettings::IniFormat).value(name, false).toBool());
    QObject::connect(action, &QAction::toggled, action, [path, name](bool on) {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(name, on);
        settings.sync();
    });
    return action;
}

} // namespace ostrivan
