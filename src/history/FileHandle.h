#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace ostrivan {

// An open file descriptor, closed when the handle goes. Reads and writes take an explicit
// offset, so a failed write can be undone exactly.
class FileHandle
{
public:
    enum class Mode
    {
        ReadWriteCreate,
        ReadOnly
    };

    FileHandle(const std::filesystem::path& path, Mode mode);
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    FileHandle(FileHandle&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    FileHandle& operator=(FileHandle&&) = delete;
    ~FileHandle();

    bool isOpen() const { return m_fd >= 0; }
    // The length of a regular file; nothing for anything else or on error.
    std::optional<std::int64_t> size() const;
    // Up to `length` bytes from `offset`, fewer only at the end of the file; nothing on error.
    std::optional<std::size_t> readAt(std::int64_t offset, void* buffer, std::size_t length) const;
    // All `length` bytes or false.
    bool writeAt(std::int64_t offset, const void* data, std::size_t length);
    bool truncate(std::int64_t length);

private:
    int m_fd = -1;
};

} // namespace ostrivan
