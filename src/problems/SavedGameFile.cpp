#include "problems/SavedGameFile.h"

#include <array>

namespace ostrivan {

std::optional<SavedGame> ReadSavedGame(FileSystem& system, const std::filesystem::path& file,
                                       const BoardShape& board)
{
    const std::unique_ptr<File> in = system.open(file, FileSystem::Mode::ReadOnly);
    if (!in || in->size() != static_cast<std::int64_t>(kSavedGameSize))
        return std::nullopt;
    // One byte more than a game: a file that grew after its size was read is refused.
    std::array<std::uint8_t, kSavedGameSize + 1> bytes{};
    if (in->readAt(0, bytes.data(), bytes.size()) != kSavedGameSize)
        return std::nullopt;
    return DecodeSavedGame(std::span<const std::uint8_t>(bytes.data(), kSavedGameSize), board);
}

bool WriteSavedGame(FileSystem& system, const std::filesystem::path& file, const SavedGame& game)
{
    // A rename would get round a file the player made read-only; honour it as an overwrite
    // would.
    if (!system.mayReplace(file))
        return false;
    const std::vector<std::uint8_t> bytes = EncodeSavedGame(game);
    std::filesystem::path temp;
    bool written = false;
    if (const std::unique_ptr<File> out = system.createUnique(file, temp))
        written = out->writeAt(0, bytes.data(), bytes.size()) && out->sync();
    else
        return false;
    if (written && system.rename(temp, file)) {
        system.syncDirectory(file.parent_path().empty() ? "." : file.parent_path());
        return true;
    }
    // Created exclusively, so the name is ours to remove.
    system.remove(temp);
    return false;
}

} // namespace ostrivan
