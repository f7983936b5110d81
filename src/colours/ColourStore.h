#pragma once

#include "board/Colour.h"
#include "board/PieceShape.h"
#include "files/FileSystem.h"

#include <array>
#include <filesystem>

namespace ostrivan {

inline constexpr const char* kColourFileName = "Ostrivan.env";
inline constexpr int kColourFileSize = 48;

// The standard colour of each piece, 0x00BBGGRR.
extern const std::array<Colour, kPieceCount> kStandardColours;

// The twelve piece colours the player chose (`UsrColor`), the standard ones (`StdColor`) and the
// settings file that keeps the former between runs.
class ColourStore
{
public:
    // `system`: the operating system's files unless a test puts others in their place.
    explicit ColourStore(std::filesystem::path settingsFile, FileSystem* system = nullptr);

    // Loads the user table from the settings file; false (table untouched) unless the file holds
    // exactly 48 readable bytes.
    bool GetUsrColor();
    // Replaces the settings file with the user table; false when it could not be written, in
    // which case an earlier file is left as it was.
    bool SetUsrColor() const;
    // Standard table first, then the user table from the file or else from the standard one.
    void ColorInit();

    Colour UsrColor(int n) const { return m_usr[index(n)]; }
    // The whole user table, index n - 1.
    const std::array<Colour, kPieceCount>& UsrColors() const { return m_usr; }
    void setUsrColor(int n, Colour c) { m_usr[index(n)] = c; }
    Colour StdColor(int n) const { return m_std[index(n)]; }
    // The colour dialog's button that restores the standard colours: the whole user table back
    // to them.
    void RestoreStandard() { m_usr = m_std; }

    const std::filesystem::path& settingsFile() const { return m_file; }

private:
    static std::size_t index(int n) { return static_cast<std::size_t>(n - 1); }

    FileSystem& fileSystem() const { return m_system != nullptr ? *m_system : SystemFiles(); }

    std::filesystem::path m_file;
    FileSystem* m_system = nullptr;
    std::array<Colour, kPieceCount> m_usr{};
    std::array<Colour, kPieceCount> m_std{};
};

} // namespace ostrivan
