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

// A checkable menu item for an option of the additions, remembered in the settings file under
// `key`: it starts as stored there (off when never stored) and stores every change at once.
// Connect to its toggled signal for what the option does.
QAction* NewOptionAction(QObject* parent, const char* objectName, const QString& caption,
                         const std::filesystem::path& dataDirectory, const char* key);

} // namespace ostrivan
