/*
 * Turns loosely typed named settings into typed control properties and back. Reading starts from
 * the defaults and replaces each field whose name is stored, through a conversion chosen by the
 * field's type; a value that cannot be read leaves the default. Writing keeps just the fields that
 * differ from the defaults, so a written set reads back equal as long as no float is NaN. Both
 * directions walk kPropertyTable and share no state between calls.
 */
#include "piece_view/ControlProperties.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace ostrivan {

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    // The sizes must be compared first, because std::equal takes the length of a alone and would
    // read past a shorter b. std::tolower is undefined for negative char values, hence the casts.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) {
        s.remove_prefix(1);
    }
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
        s.remove_suffix(1);
    }
    return s;
}

// A number written in a stored string: decimal, or hexadecimal as "&H8000000F" (a trailing "&"
// allowed), or the words True (-1) and False (0). Nothing else reads as a number.
std::optional<double> NumberFromText(std::string_view text)
{
    // std::from_chars does not skip leading blanks, so " 12 " reads as 12 only because it is
    // trimmed here.
    const std::string_view s = Trimmed(text);
    if (EqualsNoCase(s, "true")) {
        return -1.0;
    }
    if (EqualsNoCase(s, "false")) {
        return 0.0;
    }
    if (s.size() > 2 && s[0] == '&' && (s[1] == 'h' || s[1] == 'H')) {
        std::string_view digits = s.substr(2);
        if (!digits.empty() && digits.back() == '&') {
            digits.remove_suffix(1);
        }
        std::uint64_t v = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, 16);
        // The whole text must be used up: "&H1G" stops at the G and is refused, as are "&H&",
        // which leaves no digits, and a value over 64 bits. "&H8000000F&" gives 2147483663.
        if (ec != std::errc{} || end != digits.data() + digits.size() || digits.empty()) {
            return std::nullopt;
        }
        return static_cast<double>(v);
    }
    double v = 0;
    // from_chars ignores the locale, so "12,5" stops at the comma and is refused. It does accept
    // "nan" and "inf", which is why the converters below test for them.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size() || s.empty()) {
        return std::nullopt;
    }
    return v;
}

// A stored true counts as -1, matching the word True in text, so both forms give the same number
// for a numeric property.
std::optional<double> NumberOf(const StoredValue& value)
{
    if (const auto* b = std::get_if<bool>(&value)) {
        return *b ? -1.0 : 0.0;
    }
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        return static_cast<double>(*i);
    }
    if (const auto* d = std::get_if<double>(&value)) {
        return *d;
    }
    return NumberFromText(std::get<std::string>(value));
}

bool ToBool(const StoredValue& value, bool fallback)
{
    if (const auto* b = std::get_if<bool>(&value)) {
        return *b;
    }
    const std::optional<double> n = NumberOf(value);
    if (!n || std::isnan(*n)) {
        return fallback;
    }
    // Any number but zero is true, so 0.5 and -1 both switch the property on.
    return *n != 0;
}

// Whole numbers round a half to the even neighbour; a value beyond 16 bits stops at the limit
// rather than wrapping into a different setting.
std::int16_t ToInt16(const StoredValue& value, std::int16_t fallback)
{
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        return static_cast<std::int16_t>(
            std::clamp<std::int64_t>(*i, std::numeric_limits<std::int16_t>::min(),
                                     std::numeric_limits<std::int16_t>::max()));
    }
    const std::optional<double> n = NumberOf(value);
    if (!n || std::isnan(*n)) {
        return fallback;
    }
    // The clamp comes before the cast because casting a double outside the target's range is
    // undefined. Text "2.5" gives 2, "3.5" gives 4, and an infinity ends at the nearer limit.
    const double r =
        std::clamp(std::nearbyint(*n), double{std::numeric_limits<std::int16_t>::min()},
                   double{std::numeric_limits<std::int16_t>::max()});
    return static_cast<std::int16_t>(r);
}

// A colour is 32 bits, stored signed or unsigned alike (0x80000005 and -2147483643 are the same
// system colour): the low 32 bits of the whole number are the colour.
std::uint32_t ToColour(const StoredValue& value, std::uint32_t fallback)
{
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        return static_cast<std::uint32_t>(*i);
    }
    const std::optional<double> n = NumberOf(value);
    if (!n || !std::isfinite(*n)) {
        return fallback;
    }
    // The range admits signed and unsigned spellings. The cast goes through int64 because a
    // negative double cast straight to unsigned is undefined: "-1" becomes 0xFFFFFFFF.
    const double r = std::clamp(std::nearbyint(*n), -4294967296.0, 4294967295.0);
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(r));
}

float ToFloat(const StoredValue& value, float fallback)
{
    const std::optional<double> n = NumberOf(value);
    if (!n || std::isnan(*n)) {
        return fallback;
    }
    return static_cast<float>(*n);
}

// The conversion a stored value takes for a property of type T.
template <typename T> T Convert(const StoredValue& value, T fallback)
{
    if constexpr (std::is_same_v<T, bool>) {
        return ToBool(value, fallback);
    } else if constexpr (std::is_same_v<T, float>) {
        return ToFloat(value, fallback);
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return ToColour(value, fallback);
    } else {
        // Every remaining type lands here, so a property of a further type needs its own branch or
        // its value is cut to 16 bits.
        return ToInt16(value, fallback);
    }
}

template <typename T> void Write(StoredSettings& stored, std::string_view name, T value, T fallback)
{
    if (value == fallback) {
        return;
    }
    if constexpr (std::is_same_v<T, bool>) {
        stored.emplace(name, value);
    } else if constexpr (std::is_same_v<T, float>) {
        stored.emplace(name, static_cast<double>(value));
    } else {
        // A colour widens without a sign, so 0x80000005 is stored as 2147483653, and ToColour
        // takes the same 32 bits back.
        stored.emplace(name, static_cast<std::int64_t>(value));
    }
}

// Calls visit(field) for each of the thirteen properties, in the table's order.
template <typename Visit> void ForEachProperty(Visit visit)
{
    std::apply([&visit](const auto&... field) { (visit(field), ...); }, kPropertyTable);
}

} // namespace

ControlProperties ReadProperties(const StoredSettings& stored)
{
    ControlProperties p;
    ForEachProperty([&](const auto& field) {
        const auto it = stored.find(field.name);
        if (it != stored.end()) {
            // The field still holds its default at this point, so it serves as the fallback too.
            // Stored names that are not in the table are ignored.
            p.*field.member = Convert(it->second, p.*field.member);
        }
    });
    return p;
}

StoredSettings WriteProperties(const ControlProperties& p)
{
    // Comparing with a fresh object keeps the defaults in the struct alone; changing one there
    // also changes which values are left out here.
    const ControlProperties defaults;
    StoredSettings stored;
    ForEachProperty([&](const auto& field) {
        Write(stored, field.name, p.*field.member, defaults.*field.member);
    });
    return stored;
}

StoredSettings MainWindowPieceSettings()
{
    return {{"BackColor", std::int64_t{0x00606060}}};
}

StoredSettings ColourPreviewSettings()
{
    // Read back, these replace the default button-face colour and the default width of 1; the
    // other eleven properties keep their defaults.
    return {{"BackColor", std::int64_t{0x00606060}}, {"DrawWidth", std::int64_t{2}}};
}

} // namespace ostrivan
