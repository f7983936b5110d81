#pragma once

#include <QFile>
#include <QString>

#include <filesystem>

class QAction;
class QObject;

namespace ostrivan {

// The additions keep their settings in this INI file beside the other files, so `Ostrivan.env`
// keeps its format.
inline constexpr const char* kSettingsFileName = "Ostrivan.ini";

inline QString SettingsFilePath(const std::filesystem::path& dataDirectory)
{
    return QFile::decodeName((dataDirectory / kSettingsFileName).c_str());
}

// The value stored under `key` ("Section/name"), or `fallback` when it is not there or the file
// cannot be read.
QString SettingValue(const std::filesystem::path& dataDirectory, const char* key,
                     const QString& fallback = {});
// Stores `value` under `key` at once, keeping the rest of the file; false when the file could
// not be written (the choice then holds for this run only).
bool StoreSettingValue(const std::filesystem::path& dataDirectory, const char* key,
                       const QString& value);

// A checkable menu item for an option of the additions, remembered in the settings file under
// `key`: it starts as stored there (off when never stored) and stores every change at once.
// Connect to its toggled signal for what the option does.
QAction* NewOptionAction(QObject* parent, const char* objectName, const QString& caption,
                         const std::filesystem::path& dataDirectory, const char* key);

} // namespace ostrivan
