#pragma once

#include "files/FileSystem.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrivan {

// The text of an INI settings file, as the game's options keep it: "[Section]" lines and
// "name=value" lines below them, anything else (comments, blank lines) kept as it stands. Keys
// are "Section/name"; a key without a section lives in "[General]". Changing one value keeps
// every other line, so a file a person edited keeps their comments.
class SettingsText
{
public:
    // The longest settings file that is read; a longer one counts as foreign.
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    SettingsText() = default;
    // Any bytes: text that is not UTF-8 or holds a NUL, or is longer than kMaxBytes, gives an
    // empty text, that is the defaults.
    static SettingsText Parse(std::string_view bytes);

    // The value stored under `key`, unquoted; nothing when it is not there.
    std::optional<std::string> value(std::string_view key) const;
    // Sets `key` to `value` in place, or adds it at the end of its section (the section at the
    // end of the text when it is new). A value with characters that would not read back as they
    // are is written in double quotes with backslash escapes.
    void setValue(std::string_view key, std::string_view value);

    std::string text() const;

private:
    struct Line
    {
        std::string raw;
        std::string section; // the section the line lies in
        std::string name;    // empty unless a name=value line
    };
    std::vector<Line> m_lines;
};

// The settings' spelling of a flag.
inline const char* SettingsFlag(bool on)
{
    return on ? "true" : "false";
}
// A flag as the settings spell it: "true" or "1" is on, anything else off.
bool SettingsFlagValue(const std::optional<std::string>& value);

// The settings file at `file` through the file layer: only a regular file of at most kMaxBytes
// is read, so a FIFO, a device, a folder or a huge file there gives the defaults at once.
SettingsText ReadSettingsFile(FileSystem& system, const std::filesystem::path& file);
// Stores one value: the file as it is now with that value changed, replacing it whole. A
// damaged, huge or foreign file is replaced by one that holds only this value.
bool StoreSetting(FileSystem& system, const std::filesystem::path& file, std::string_view key,
                  std::string_view value);

} // namespace ostrivan
