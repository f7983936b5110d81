#include "files/FileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>
#include <system_error>
#include <thread>

namespace ostrivan {

namespace {

int Retried(int (*call)(int), int fd)
{
    int rc = 0;
    do {
        rc = call(fd);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

// A descriptor of a regular file, closed when it goes.
class SystemFile final : public File
{
public:
    explicit SystemFile(int fd) : m_fd(fd) {}
    ~SystemFile() override { ::close(m_fd); }

    std::optional<std::int64_t> size() override
    {
        struct stat st = {};
        if (::fstat(m_fd, &st) != 0) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(st.st_size);
    }

    std::optional<std::size_t> readAt(std::int64_t offset, void* buffer,
                                      std::size_t length) override
    {
        if (offset < 0) {
            return std::nullopt;
        }
        auto* out = static_cast<unsigned char*>(buffer);
        std::size_t done = 0;
        while (done < length) {
            const ssize_t got =
                ::pread(m_fd, out + done, length - done,
                        static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
            if (got < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return std::nullopt;
            }
            if (got == 0) {
                break;
            }
            done += static_cast<std::size_t>(got);
        }
        return done;
    }

    bool writeAt(std::int64_t offset, const void* data, std::size_t length) override
    {
        if (offset < 0) {
            return false;
        }
        const auto* in = static_cast<const unsigned char*>(data);
        std::size_t done = 0;
        while (done < length) {
            const ssize_t put =
                ::pwrite(m_fd, in + done, length - done,
                         static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
            if (put < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return false;
            }
            if (put == 0) {
                return false;
            }
            done += static_cast<std::size_t>(put);
        }
        return true;
    }

    bool truncate(std::int64_t length) override
    {
        return length >= 0 && ::ftruncate(m_fd, static_cast<off_t>(length)) == 0;
    }

    bool sync() override { return Retried(::fsync, m_fd) == 0; }

    Lock lock(std::chrono::milliseconds patience) override
    {
        // flock has no time limit of its own: ask without waiting until the patience is spent.
        const auto deadline = std::chrono::steady_clock::now() + patience;
        for (;;) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
                return Lock::Taken;
            }
            if (errno == EINTR) {
                continue;
            }
            if (errno != EWOULDBLOCK) {
                return Lock::Unsupported;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                return Lock::Busy;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

private:
    int m_fd;
};

int OpenRetried(const char* path, int flags, mode_t mode)
{
    int fd = -1;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Makes the missing folders above `file`; true when they all exist afterwards.
bool CreateParent(const std::filesystem::path& file)
{
    if (!file.has_parent_path()) {
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    return !ec;
}

// A file created at `path`, making the folders above it first when they are missing: an
// installed copy's data folder is made by the first file created in it.
int OpenCreating(const std::filesystem::path& path, int flags, mode_t mode)
{
    const int fd = OpenRetried(path.c_str(), flags, mode);
    if (fd < 0 && errno == ENOENT && (flags & O_CREAT) != 0 && CreateParent(path)) {
        return OpenRetried(path.c_str(), flags, mode);
    }
    return fd;
}

class SystemFileSystem final : public FileSystem
{
public:
    std::unique_ptr<File> open(const std::filesystem::path& path, Mode mode) override
    {
        // Non-blocking, so a FIFO at the path cannot hold the open up; only a regular file is
        // kept, and it is then used blocking as usual.
        const int access = mode == Mode::ReadWriteCreate ? O_RDWR | O_CREAT : O_RDONLY;
        const int fd = OpenCreating(path, access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0) {
            return nullptr;
        }
        struct stat st = {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return nullptr;
        }
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
            ::close(fd);
            return nullptr;
        }
        return std::make_unique<SystemFile>(fd);
    }

    std::unique_ptr<File> createUnique(const std::filesystem::path& target,
                                       std::filesystem::path& created) override
    {
        // mkstemp's way, but with the usual 0666 less the umask instead of its 0600.
        static constexpr char kLetters[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        std::random_device entropy;
        std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string suffix = ".";
            for (int i = 0; i < 8; ++i) {
                suffix += kLetters[pick(entropy)];
            }
            std::filesystem::path name = target;
            name += suffix;
            const int fd =
                OpenCreating(name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd >= 0) {
                created = std::move(name);
                return std::make_unique<SystemFile>(fd);
            }
            if (errno != EEXIST) {
                return nullptr;
            }
        }
        return nullptr;
    }

    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        return ::rename(from.c_str(), to.c_str()) == 0;
    }

    bool remove(const std::filesystem::path& path) override { return ::unlink(path.c_str()) == 0; }

    bool syncDirectory(const std::filesystem::path& directory) override
    {
        const int fd = OpenRetried(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
        if (fd < 0) {
            return false;
        }
        // Some file systems cannot sync a directory; the rename stands all the same.
        const bool synced = Retried(::fsync, fd) == 0 || errno == EINVAL;
        ::close(fd);
        return synced;
    }

    bool mayReplace(const std::filesystem::path& path) override
    {
        return ::access(path.c_str(), W_OK) == 0 || errno == ENOENT;
    }
};

} // namespace

FileSystem& SystemFiles()
{
    // Holds no state: every call goes straight to the operating system.
    static SystemFileSystem s_files;
    return s_files;
}

} // namespace ostrivan
