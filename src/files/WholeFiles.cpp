#include "files/FileSystem.h"

namespace ostrivan {

bool ReplaceWholeFile(FileSystem& system, const std::filesystem::path& path, const void* bytes,
                      std::size_t length)
{
    const std::optional<std::filesystem::path> target = system.replacementTarget(path);
    // A rename would quietly get round a file the player made read-only.
    if (!target || !system.mayReplace(*target)) {
        return false;
    }
    system.removeLeftovers(*target);

    std::filesystem::path temp;
    const std::unique_ptr<File> out = system.createUnique(*target, temp);
    if (!out) {
        return false;
    }
    const bool written = out->writeAt(0, bytes, length) && out->sync();
    if (written && system.rename(temp, *target)) {
        // The rename lasting is what makes the new contents stay; a folder that cannot be
        // synced still holds them now.
        system.syncDirectory(target->parent_path().empty() ? "." : target->parent_path());
        return true;
    }
    // Created exclusively above, so the name is ours to remove.
    system.remove(temp);
    return false;
}

std::optional<std::vector<unsigned char>>
ReadSmallFile(FileSystem& system, const std::filesystem::path& path, std::size_t limit)
{
    const std::unique_ptr<File> in = system.open(path, FileSystem::Mode::ReadOnly);
    if (!in) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> size = in->size();
    if (!size || *size < 0 || static_cast<std::uint64_t>(*size) > limit) {
        return std::nullopt;
    }
    // One byte more than the size at the open: a file that grew meanwhile is not read on.
    std::vector<unsigned char> bytes(static_cast<std::size_t>(*size) + 1);
    const std::optional<std::size_t> got = in->readAt(0, bytes.data(), bytes.size());
    if (!got || *got > limit || *got > static_cast<std::size_t>(*size)) {
        return std::nullopt;
    }
    bytes.resize(*got);
    return bytes;
}

} // namespace ostrivan
