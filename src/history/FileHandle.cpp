/*
 * Opens a file by descriptor and reads, writes, measures and cuts it at explicit offsets, so no
 * call depends on a position another left behind. A failed open throws nothing: m_fd stays
 * negative, and the methods here then answer with an empty optional or false.
 */
#include "history/FileHandle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace ostrivan {

namespace {

// Makes the missing directories above `file`; true when they all exist afterwards.
bool CreateParent(const std::filesystem::path& file)
{
    // A bare file name has no directory to make, so opening it again would fail the same way.
    if (!file.has_parent_path()) {
        return false;
    }
    std::error_code ec;
    // The call returns false also when the directories already exist, so ec alone tells a failure.
    std::filesystem::create_directories(file.parent_path(), ec);
    return !ec;
}

} // namespace

FileHandle::FileHandle(const std::filesystem::path& path, Mode mode)
{
    const int flags = mode == Mode::ReadWriteCreate ? O_RDWR | O_CREAT : O_RDONLY;
    const auto openOnce = [&] {
        do {
            m_fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
        } while (m_fd < 0 && errno == EINTR);
    };
    openOnce();
    // An installed copy's data directory is made by the first file created in it.
    if (m_fd < 0 && errno == ENOENT && mode == Mode::ReadWriteCreate && CreateParent(path)) {
        openOnce();
    }
}

FileHandle::~FileHandle()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

std::optional<std::int64_t> FileHandle::size() const
{
    struct stat st = {};
    // A directory can be opened read-only too, but its st_size is no length of contents.
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(st.st_size);
}

std::optional<std::size_t> FileHandle::readAt(std::int64_t offset, void* buffer,
                                              std::size_t length) const
{
    if (m_fd < 0 || offset < 0) {
        return std::nullopt;
    }
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < length) {
        // One call may deliver less than asked: if 60 of 100 bytes come, the next asks for 40 at
        // offset + 60.
        const ssize_t got = ::pread(m_fd, out + done, length - done,
                                    static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        // End of file: the short count is returned, 0 when offset lies at or past the end.
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

bool FileHandle::writeAt(std::int64_t offset, const void* data, std::size_t length)
{
    if (m_fd < 0 || offset < 0) {
        return false;
    }
    const auto* in = static_cast<const unsigned char*>(data);
    std::size_t done = 0;
    while (done < length) {
        const ssize_t put = ::pwrite(m_fd, in + done, length - done,
                                     static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Bytes written by earlier rounds stay in the file.
            return false;
        }
        // Without progress the loop would never end.
        if (put == 0) {
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

bool FileHandle::truncate(std::int64_t length)
{
    // A length beyond the present end extends the file with zero bytes.
    return m_fd >= 0 && length >= 0 && ::ftruncate(m_fd, static_cast<off_t>(length)) == 0;
}

} // namespace ostrivan
