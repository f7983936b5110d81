#pragma once

#include "history/PatternFiles.h"
#include "solver/RegisteredTilings.h"

#include <filesystem>
#include <optional>

namespace ostrivan {

// The registered tilings as the record file holds them, read again only when the file has
// changed (its kind, permissions, length or modification time), so asking after every move
// costs one stat. Another window's registration is seen like this one's.
class RegistrationWatch
{
public:
    const RegisteredTilings& current(const Tilings& tilings, const HistoryFiles& files);

private:
    struct Stamp
    {
        std::filesystem::file_type type = std::filesystem::file_type::none;
        std::filesystem::perms permissions = std::filesystem::perms::none;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified{};
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    static Stamp StampOf(const std::filesystem::path& file);

    const Tilings* m_tilings = nullptr;
    std::filesystem::path m_file;
    std::optional<Stamp> m_stamp;
    RegisteredTilings m_registered;
};

} // namespace ostrivan
