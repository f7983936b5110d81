#pragma once

#include <QFile>
#include <QString>

#include <filesystem>

namespace ostrivan {

// The additions keep their settings in this INI file beside the other files, so `Ostrivan.env`
// keeps its format.
inline constexpr const char* kSettingsFileName = "Ostrivan.ini";

inline QString SettingsFilePath(const std::filesystem::path& dataDirectory)
{
    return QFile::decodeName((dataDirectory / kSettingsFileName).c_str());
}

} // namespace ostrivan
