#pragma once

#include <QFile>
#include <QString>

#include <filesystem>

namespace ostrivan {

// Settings beyond the specified files live in this INI file beside them, so `Ostrivan.env`
// keeps its format.
inline constexpr const char* kSettingsFileName = "Ostrivan.ini";

inline QString SettingsFilePath(const std::filesystem::path& dataDirectory)
{
    return QFile::decodeName((dataDirectory / kSettingsFileName).c_str());
}

} // namespace ostrivan
