#include "colours/ColourStore.h"

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <system_error>
#include <utility>

namespace ostrivan {

const std::array<Colour, kPieceCount> kStandardColours = {
    RgbColour(0, 0, 255),     RgbColour(192, 64, 64),  RgbColour(0, 255, 0),
    RgbColour(255, 255, 0),   RgbColour(255, 192, 0),  RgbColour(192, 128, 0),
    RgbColour(255, 128, 255), RgbColour(160, 0, 255),  RgbColour(128, 128, 255),
    RgbColour(32, 160, 32),   RgbColour(192, 192, 64), RgbColour(192, 192, 192),
};

ColourStore::ColourStore(std::filesystem::path settingsFile) : m_file(std::move(settingsFile)) {}

bool ColourStore::GetUsrColor()
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(m_file, ec) ||
        std::filesystem::file_size(m_file, ec) != static_cast<std::uintmax_t>(kColourFileSize) ||
        ec) {
        return false;
    }
    std::ifstream in(m_file, std::ios::binary);
    std::array<char, kColourFileSize> bytes{};
    if (!in.read(bytes.data(), kColourFileSize) || in.gcount() != kColourFileSize) {
        return false;
    }
    // A 49th byte means the file grew between the size check and the read: not ours to trust.
    if (in.peek() != std::ifstream::traits_type::eof()) {
        return false;
    }
    for (std::size_t n = 0; n < m_usr.size(); ++n) {
        std::uint32_t v = 0;
        for (std::size_t b = 0; b < 4; ++b) {
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[4 * n + b]))
                 << (8 * b);
        }
        m_usr[n] = static_cast<Colour>(v);
    }
    return true;
}

bool ColourStore::SetUsrColor() const
{
    std::error_code ec;
    // The file is replaced by a rename, which would quietly get round a file the player made
    // read-only; honour that as a plain overwrite would.
    if (std::filesystem::exists(m_file, ec) && ::access(m_file.c_str(), W_OK) != 0) {
        return false;
    }

    std::array<char, kColourFileSize> bytes{};
    for (std::size_t n = 0; n < m_usr.size(); ++n) {
        const auto v = static_cast<std::uint32_t>(m_usr[n]);
        for (std::size_t b = 0; b < 4; ++b) {
            bytes[4 * n + b] = static_cast<char>((v >> (8 * b)) & 0xFFu);
        }
    }

    // Written aside and renamed over the old file, so a failure half way never leaves a
    // settings file of the wrong length behind.
    // An installed copy's data directory is made by the first file written into it.
    if (m_file.has_parent_path()) {
        std::filesystem::create_directories(m_file.parent_path(), ec);
    }
    std::filesystem::path temp = m_file;
    temp += ".tmp";
    bool written = false;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (out) {
            out.write(bytes.data(), kColourFileSize);
            out.flush();
            written = static_cast<bool>(out);
            out.close();
            written = written && !out.fail();
        }
    }
    if (written) {
        std::filesystem::rename(temp, m_file, ec);
        if (!ec) {
            return true;
        }
    }
    std::error_code ignored;
    // Only a regular file is ours to remove: a directory of that name was there before us.
    if (std::filesystem::is_regular_file(temp, ignored)) {
        std::filesystem::remove(temp, ignored);
    }
    return false;
}

void ColourStore::ColorInit()
{
    m_std = kStandardColours;
    if (!GetUsrColor()) {
        m_usr = m_std;
    }
}

} // namespace ostrivan
