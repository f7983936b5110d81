#pragma once

#include "files/SettingsText.h"

#include <QString>

#include <filesystem>

class QAction;
class QObject;

namespace ostrivan {

class FileSystem;

// The additions keep their settings in this INI file beside the other files, so `Ostrivan.env`
// keeps its format.
inline constexpr const char* kSettingsFileName = "Ostrivan.ini";

// The settings file's path, in bytes as the folder's name has them.
inline std::filesystem::path SettingsFilePath(const std::filesystem::path& dataDirectory)
{
    return dataDirectory / kSettingsFileName;
}

// The settings file as read once: a window's start-up takes its options' first states from it,
// one open and one parse of a file of up to 64 kB instead of one for each option.
class StoredSettings
{
public:
    explicit StoredSettings(std::filesystem::path dataDirectory, FileSystem* system = nullptr);

    // The value stored under `key` ("Section/name"), or `fallback` when it was not there or the
    // file could not be read.
    QString value(const char* key, const QString& fallback = {}) const;
    // A flag stored under `key`: off when it was not there.
    bool flag(const char* key) const;
    // The folder of the file, where each option stores its changes.
    const std::filesystem::path& directory() const { return m_directory; }

private:
    std::filesystem::path m_directory;
    SettingsText m_text;
};

// The value stored under `key` ("Section/name"), or `fallback` when it is not there or the file
// cannot be read. `system`: the operating system's files unless a test puts others in place.
QString SettingValue(const std::filesystem::path& dataDirectory, const char* key,
                     const QString& fallback = {}, FileSystem* system = nullptr);
// Stores `value` under `key` at once, keeping the rest of the file; false when the file could
// not be replaced (the option then holds for this run only).
bool StoreSettingValue(const std::filesystem::path& dataDirectory, const char* key,
                       const QString& value, FileSystem* system = nullptr);

// A checkable menu item for an option of the additions, remembered in the settings file under
// `key`: it starts as `stored` has it (off when never stored) and stores every change at once.
// Connect to its toggled signal for what the option does.
QAction* NewOptionAction(QObject* parent, const char* objectName, const QString& caption,
                         const StoredSettings& stored, const char* key);

} // namespace ostrivan
