#include "colours/ColourStore.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace ostrivan {

const std::array<Colour, kPieceCount> kStandardColours = {
    RgbColour(0, 0, 255),     RgbColour(192, 64, 64),  RgbColour(0, 255, 0),
    RgbColour(255, 255, 0),   RgbColour(255, 192, 0),  RgbColour(192, 128, 0),
    RgbColour(255, 128, 255), RgbColour(160, 0, 255),  RgbColour(128, 128, 255),
    RgbColour(32, 160, 32),   RgbColour(192, 192, 64), RgbColour(192, 192, 192),
};

ColourStore::ColourStore(std::filesystem::path settingsFile, FileSystem* system)
    : m_file(std::move(settingsFile)), m_system(system)
{
}

bool ColourStore::GetUsrColor()
{
    const std::unique_ptr<File> in = fileSystem().open(m_file, FileSystem::Mode::ReadOnly);
    if (!in || in->size() != kColourFileSize) {
        return false;
    }
    // One byte more than the file should hold: a file that grew since its size was taken is
    // not ours to trust.
    std::array<unsigned char, kColourFileSize + 1> bytes{};
    const std::optional<std::size_t> got = in->readAt(0, bytes.data(), bytes.size());
    if (got != static_cast<std::size_t>(kColourFileSize)) {
        return false;
    }
    for (std::size_t n = 0; n < m_usr.size(); ++n) {
        std::uint32_t v = 0;
        for (std::size_t b = 0; b < 4; ++b) {
            v |= static_cast<std::uint32_t>(bytes[4 * n + b]) << (8 * b);
        }
        m_usr[n] = static_cast<Colour>(v);
    }
    return true;
}

bool ColourStore::SetUsrColor() const
{
    std::array<unsigned char, kColourFileSize> bytes{};
    for (std::size_t n = 0; n < m_usr.size(); ++n) {
        const auto v = static_cast<std::uint32_t>(m_usr[n]);
        for (std::size_t b = 0; b < 4; ++b) {
            bytes[4 * n + b] = static_cast<unsigned char>((v >> (8 * b)) & 0xFFu);
        }
    }
    // Never a file of the wrong length left behind, even by a failure half way.
    return ReplaceWholeFile(fileSystem(), m_file, bytes.data(), bytes.size());
}

void ColourStore::ColorInit()
{
    m_std = kStandardColours;
    if (!GetUsrColor()) {
        m_usr = m_std;
    }
}

} // namespace ostrivan
