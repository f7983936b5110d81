#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>

namespace ostrivan {

// System colours of the desktop scheme, as 0x80000000 plus the colour's number.
inline constexpr std::uint32_t kSysWindowBackground = 0x80000005u;
inline constexpr std::uint32_t kSysWindowText = 0x80000008u;
inline constexpr std::uint32_t kSysButtonFace = 0x8000000Fu;
inline constexpr std::uint32_t kSysButtonText = 0x80000012u;

// The thirteen appearance properties of a piece control, with the defaults that apply when an
// instance's stored settings do not name them.
struct ControlProperties
{
    bool Enabled = true;
    float CurrentX = 0;
    float CurrentY = 0;
    std::uint32_t BackColor = kSysButtonFace;
    std::uint32_t ForeColor = kSysButtonText;
    std::int16_t BackStyle = 0; // 0 transparent, 1 opaque
    std::int16_t BorderStyle = 0;
    bool AutoRedraw = true;
    std::int16_t DrawMode = 13;
    std::int16_t DrawStyle = 0;
    std::int16_t DrawWidth = 1;
    std::uint32_t FillColor = 0;
    std::int16_t FillStyle = 1;

    friend bool operator==(const ControlProperties&, const ControlProperties&) = default;
};

// One property: its name in the stored settings and in change notifications, and its field.
template <typename T> struct PropertyField
{
    std::string_view name;
    T ControlProperties::*member;
};

// The thirteen properties in their fixed order, the one list that names them: reading, writing
// and every setter's notification take the names from here.
inline constexpr std::tuple kPropertyTable{
    PropertyField<bool>{"Enabled", &ControlProperties::Enabled},
    PropertyField<float>{"CurrentX", &ControlProperties::CurrentX},
    PropertyField<float>{"CurrentY", &ControlProperties::CurrentY},
    PropertyField<std::uint32_t>{"BackColor", &ControlProperties::BackColor},
    PropertyField<std::uint32_t>{"ForeColor", &ControlProperties::ForeColor},
    PropertyField<std::int16_t>{"BackStyle", &ControlProperties::BackStyle},
    PropertyField<std::int16_t>{"BorderStyle", &ControlProperties::BorderStyle},
    PropertyField<bool>{"AutoRedraw", &ControlProperties::AutoRedraw},
    PropertyField<std::int16_t>{"DrawMode", &ControlProperties::DrawMode},
    PropertyField<std::int16_t>{"DrawStyle", &ControlProperties::DrawStyle},
    PropertyField<std::int16_t>{"DrawWidth", &ControlProperties::DrawWidth},
    PropertyField<std::uint32_t>{"FillColor", &ControlProperties::FillColor},
    PropertyField<std::int16_t>{"FillStyle", &ControlProperties::FillStyle},
};

// The name of the property a field holds.
template <typename T> constexpr std::string_view PropertyName(T ControlProperties::*member)
{
    return std::apply(
        [member](const auto&... field) {
            std::string_view name;
            const auto match = [&](const auto& f) {
                if constexpr (std::is_same_v<decltype(f.member), T ControlProperties::*>) {
                    if (f.member == member) {
                        name = f.name;
                    }
                }
            };
            (match(field), ...);
            return name;
        },
        kPropertyTable);
}

// Named stored values of one control instance; a value of another type than its property is
// converted when read.
using StoredValue = std::variant<bool, std::int64_t, double, std::string>;
using StoredSettings = std::map<std::string, StoredValue, std::less<>>;

// Reads the thirteen properties in their fixed order, taking the default for every missing name.
ControlProperties ReadProperties(const StoredSettings& stored);
// Writes the thirteen properties; a value equal to its default is left out.
StoredSettings WriteProperties(const ControlProperties& properties);

// The stored settings of the twelve pieces of the main window and of the colour dialog's preview.
StoredSettings MainWindowPieceSettings();
StoredSettings ColourPreviewSettings();

} // namespace ostrivan
