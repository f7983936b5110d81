#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace ostrivan {

// One open regular file. Offsets are explicit, so a failed write can be undone exactly.
class File
{
public:
    enum class Lock
    {
        Taken,
        Busy,       // another holder kept it for the whole patience
        Unsupported // the file system keeps no locks; nothing is held
    };

    File() = default;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    virtual ~File() = default;

    // The length now; nothing on error.
    virtual std::optional<std::int64_t> size() = 0;
    // Up to `length` bytes from `offset`, fewer only at the end of the file; nothing on error.
    virtual std::optional<std::size_t> readAt(std::int64_t offset, void* buffer,
                                              std::size_t length) = 0;
    // All `length` bytes or false.
    virtual bool writeAt(std::int64_t offset, const void* data, std::size_t length) = 0;
    virtual bool truncate(std::int64_t length) = 0;
    // Whatever was written reaches the disk before this answers true.
    virtual bool sync() = 0;
    // An exclusive advisory lock, held until the file is closed.
    virtual Lock lock(std::chrono::milliseconds patience) = 0;
};

// What tells one state of a file from another without reading it: a file replaced by another of
// the same length and modification time still differs in its inode or its change time.
struct FileStamp
{
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint32_t mode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Opening files by their native byte paths, and the few directory operations a safe replace
// needs. The game's files go through this only, so tests can put a failing one in its place.
class FileSystem
{
public:
    enum class Mode
    {
        ReadWriteCreate,
        ReadOnly
    };

    FileSystem() = default;
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;
    virtual ~FileSystem() = default;

    // A regular file, or nothing: a directory, FIFO or device at the path counts as unopenable
    // and is never waited on or read.
    virtual std::unique_ptr<File> open(const std::filesystem::path& path, Mode mode) = 0;
    // A new, empty file beside `target` under a fresh name, created exclusively so that no file
    // or link already there is ever opened; its name goes to `created`.
    virtual std::unique_ptr<File> createUnique(const std::filesystem::path& target,
                                               std::filesystem::path& created) = 0;
    // Puts `from` in the place of `to` in one step.
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual bool remove(const std::filesystem::path& path) = 0;
    // Makes renames and creations in the directory last.
    virtual bool syncDirectory(const std::filesystem::path& directory) = 0;
    // True unless something exists at the path that this process may not write.
    virtual bool mayReplace(const std::filesystem::path& path) = 0;

    // Where a whole-file replacement of `path` is to be renamed into place: the path itself when
    // no link stands there, else the regular file the link leads to, so the player's link
    // survives. Nothing when the link leads nowhere or to anything but a regular file: that is
    // never to be created or written behind the player's back.
    virtual std::optional<std::filesystem::path>
    replacementTarget(const std::filesystem::path& path)
    {
        return path;
    }
    // The stamp of whatever the path leads to, links followed; `exists` false when nothing is
    // there. Nothing when the file system cannot tell.
    virtual std::optional<FileStamp> stamp(const std::filesystem::path& path)
    {
        (void)path;
        return std::nullopt;
    }
    // Removes what earlier replacements of `target` left behind when the program died between
    // creating their file and renaming it: regular files under the names createUnique makes.
    virtual void removeLeftovers(const std::filesystem::path& target) { (void)target; }
};

// Replaces the file at `path` (or at the regular file a link there leads to) by `bytes` in one
// step: written aside under a fresh name, on disk, then renamed over it, so a failure half way
// never leaves a damaged file and a file or link put at a fixed temporary name is never opened.
// False when it could not be done; an earlier file is then left as it was. A file the player
// made read-only is honoured as a plain overwrite would honour it.
bool ReplaceWholeFile(FileSystem& system, const std::filesystem::path& path, const void* bytes,
                      std::size_t length);

// The whole of a small file: nothing when no regular file can be read there (missing, a
// directory, a FIFO, a device, a link to any of these) or when it holds more than `limit` bytes
// at the open or while it is read. Never creates anything.
std::optional<std::vector<unsigned char>>
ReadSmallFile(FileSystem& system, const std::filesystem::path& path, std::size_t limit);

// The operating system's files.
FileSystem& SystemFiles();

} // namespace ostrivan
