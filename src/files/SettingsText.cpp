/*
 * Reads and edits INI-style settings while keeping the text of the lines it does not change. Parse
 * cuts the bytes into lines, each stored raw together with its section and, for an entry, its
 * name. Lookups search those lines from the end, and setValue rewrites the line that a lookup
 * would find or adds a new one. StoreSetting ties this together: it reads the file, changes one
 * key, joins the lines again and replaces the file as a whole.
 */
#include "files/SettingsText.h"

#include <algorithm>

namespace ostrivan {

namespace {

// The carriage return counts as a blank so that files with CRLF line ends give the same names and
// values as those with LF.
constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kGeneral = "General";

// The result is a view into the argument and lives no longer than its text. Text made of blanks
// alone gives an empty view.
std::string_view Trimmed(std::string_view s)
{
    const std::size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        // These limits apply to the second byte only; later ones may be anything from 0x80 to
        // 0xBF. They shut out E0 80 (overlong), ED A0 (a surrogate) and F4 90 (past U+10FFFF).
        unsigned int low = 0x80;
        unsigned int high = 0xBF;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            low = c == 0xE0 ? 0xA0 : 0x80;
            high = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            low = c == 0xF0 ? 0x90 : 0x80;
            high = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // The bytes left include the lead byte, so they must outnumber the extra ones: E3 with one
        // byte after it leaves 2, needs 3 and is refused.
        if (s.size() - i <= extra) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) {
                return false;
            }
        }
        i += extra + 1;
    }
    return true;
}

// The section and name of a key: "Options/Shown" is name "Shown" in [Options], a bare name is
// in [General], as Qt's own INI files have it.
std::pair<std::string_view, std::string_view> SplitKey(std::string_view key)
{
    // Only the first slash divides, so "a/b/c" is name "b/c" in section "a".
    const std::size_t slash = key.find('/');
    if (slash == std::string_view::npos) {
        return {kGeneral, key};
    }
    return {key.substr(0, slash), key.substr(slash + 1)};
}

// Undoes Quoted. A value that does not start with a quote is returned as it stands, backslashes
// included. Otherwise reading stops at the first unescaped quote and ignores what follows, or
// takes the rest if there is none.
std::string Unquoted(std::string_view value)
{
    if (value.empty() || value.front() != '"') {
        return std::string(value);
    }
    std::string out;
    for (std::size_t i = 1; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '"') {
            break;
        }
        if (c == '\\' && i + 1 < value.size()) {
            const char e = value[++i];
            // Any other escaped character stands for itself, which covers the quote and the
            // backslash.
            out += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
        } else {
            out += c;
        }
    }
    return out;
}

// Quotes only what would not survive being written bare. Outer blanks would be trimmed on reading,
// so " a" needs quotes; a newline becomes a backslash and n, which keeps the entry on one line. An
// empty value is written as nothing after the equals sign.
std::string Quoted(std::string_view value)
{
    const bool plain = !value.empty() && value == Trimmed(value) &&
                       value.find_first_of("\"\\;#\n\r\t,=") == std::string_view::npos;
    if (plain || value.empty()) {
        return std::string(value);
    }
    std::string out = "\"";
    for (const char c : value) {
        switch (c) {
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += c;
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

} // namespace

SettingsText SettingsText::Parse(std::string_view bytes)
{
    SettingsText settings;
    // Rejected input gives settings without any lines, the same result as an empty file.
    if (bytes.size() > kMaxBytes || bytes.find('\0') != std::string_view::npos || !IsUtf8(bytes)) {
        return settings;
    }
    // Entries before the first header belong to General, where SplitKey also puts bare names.
    std::string section(kGeneral);
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view raw = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);

        // The raw text keeps its blanks and carriage return so that text() can give it back. The
        // name stays empty for headers, comments and lines without an equals sign, and lookups
        // therefore pass them by.
        Line line{std::string(raw), section, {}};
        const std::string_view text = Trimmed(raw);
        // The length test keeps a lone bracket from being cut as a header. A header counts as part
        // of the section it opens, which lets setValue add an entry right below it.
        if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
            section = std::string(Trimmed(text.substr(1, text.size() - 2)));
            line.section = section;
        } else if (!text.empty() && text.front() != ';' && text.front() != '#') {
            // The first equals sign ends the name; later ones are part of the value.
            const std::size_t equals = text.find('=');
            if (equals != std::string_view::npos) {
                line.name = std::string(Trimmed(text.substr(0, equals)));
            }
        }
        settings.m_lines.push_back(std::move(line));
    }
    return settings;
}

// Nothing means there is no such entry, while "Shown=" gives an empty string. Section and name are
// compared with case.
std::optional<std::string> SettingsText::value(std::string_view key) const
{
    const auto [section, name] = SplitKey(key);
    if (name.empty()) {
        return std::nullopt;
    }
    // The last of several, as a later line overrides an earlier one.
    for (auto it = m_lines.rbegin(); it != m_lines.rend(); ++it) {
        if (it->name == name && it->section == section) {
            const std::string_view raw = it->raw;
            return Unquoted(Trimmed(raw.substr(raw.find('=') + 1)));
        }
    }
    return std::nullopt;
}

// Setting "Options/Shown" to "true" gives the line "Shown=true" in [Options]. An existing entry is
// rewritten where it stands, and a key without a name changes nothing.
void SettingsText::setValue(std::string_view key, std::string_view value)
{
    // Plain names rather than a structured binding, which a lambda below could not capture
    // under every compiler the project builds with.
    const std::pair<std::string_view, std::string_view> parts = SplitKey(key);
    const std::string_view section = parts.first;
    const std::string_view name = parts.second;
    if (name.empty()) {
        return;
    }
    const std::string line = std::string(name) + "=" + Quoted(value);
    // Searches backwards like value(), so the entry rewritten is the one that is read; earlier
    // duplicates stay.
    for (auto it = m_lines.rbegin(); it != m_lines.rend(); ++it) {
        if (it->name == name && it->section == section) {
            it->raw = line;
            return;
        }
    }
    // After the last line of the section that says something, so a blank line that parts it
    // from the next section stays where it is.
    auto after = m_lines.end();
    for (auto it = m_lines.begin(); it != m_lines.end(); ++it) {
        if (it->section == section && !Trimmed(it->raw).empty()) {
            after = it + 1;
        }
    }
    // The end can also mean that the section is the last in the file, so a new header is added
    // only if no line belongs to the section.
    if (after == m_lines.end() && std::none_of(m_lines.begin(), m_lines.end(), [&](const Line& l) {
            return l.section == section;
        })) {
        if (!m_lines.empty() && !Trimmed(m_lines.back().raw).empty()) {
            m_lines.push_back({"", m_lines.back().section, {}});
        }
        m_lines.push_back({"[" + std::string(section) + "]", std::string(section), {}});
        // Adding lines may move the vector's storage, which makes the earlier iterator invalid.
        after = m_lines.end();
    }
    m_lines.insert(after, Line{line, std::string(section), std::string(name)});
}

// Every line gets a newline, so a file whose last line had none gains one.
std::string SettingsText::text() const
{
    std::string out;
    for (const Line& line : m_lines) {
        out += line.raw;
        out += '\n';
    }
    return out;
}

// Only these two exact spellings count as on: a missing value, "True" or "yes" is off.
bool SettingsFlagValue(const std::optional<std::string>& value)
{
    return value == "true" || value == "1";
}

SettingsText ReadSettingsFile(FileSystem& system, const std::filesystem::path& file)
{
    const std::optional<std::vector<unsigned char>> bytes =
        ReadSmallFile(system, file, SettingsText::kMaxBytes);
    if (!bytes) {
        return {};
    }
    // The view is needed only during the call, since the lines are stored as copies.
    return SettingsText::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

bool StoreSetting(FileSystem& system, const std::filesystem::path& file, std::string_view key,
                  std::string_view value)
{
    // Read again rather than kept from the start, so what another window stored meanwhile stays.
    SettingsText settings = ReadSettingsFile(system, file);
    settings.setValue(key, value);
    const std::string text = settings.text();
    return ReplaceWholeFile(system, file, text.data(), text.size());
}

} // namespace ostrivan
