#include "files/FileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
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

constexpr int kUniqueLength = 8;

// "." and eight letters or digits, at least one capital and one other among them: the names
// createUnique makes. A player's copy named with a date or a word ("Ostrivan.env.20261220",
// ".backup01") is not of this form.
bool IsUniqueSuffix(std::string_view suffix)
{
    if (suffix.size() != 1 + kUniqueLength || suffix[0] != '.') {
        return false;
    }
    bool capital = false;
    bool other = false;
    for (const char c : suffix.substr(1)) {
        if (c >= 'A' && c <= 'Z') {
            capital = true;
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            other = true;
        } else {
            return false;
        }
    }
    return capital && other;
}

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
        constexpr int kCommon = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        const int access = mode == Mode::ReadWriteCreate ? O_RDWR : O_RDONLY;
        int fd = OpenRetried(path.c_str(), access | kCommon, 0);
        // Created only where nothing stands at the name: exclusively, so a dangling link there
        // never has its target made somewhere else. A second try covers another copy of the
        // game creating the file at the same moment.
        for (int attempt = 0;
             fd < 0 && errno == ENOENT && mode == Mode::ReadWriteCreate && attempt < 2; ++attempt) {
            fd = OpenCreating(path, O_RDWR | O_CREAT | O_EXCL | kCommon, 0666);
            if (fd < 0 && errno == EEXIST) {
                fd = OpenRetried(path.c_str(), O_RDWR | kCommon, 0);
            }
        }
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
            for (int i = 0; i < kUniqueLength; ++i) {
                suffix += kLetters[pick(entropy)];
            }
            // Only names that removeLeftovers recognises, so that none of ours is ever kept.
            if (!IsUniqueSuffix(suffix)) {
                continue;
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

    std::optional<std::filesystem::path>
    replacementTarget(const std::filesystem::path& path) override
    {
        struct stat st = {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno == ENOENT) {
                return path;
            }
            return std::nullopt;
        }
        if (!S_ISLNK(st.st_mode)) {
            return path;
        }
        // The whole chain of links, to a file that exists (a dangling link or a loop fails).
        std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                         &std::free);
        if (!real || ::stat(real.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
            return std::nullopt;
        }
        return std::filesystem::path(real.get());
    }

    std::optional<FileStamp> stamp(const std::filesystem::path& path) override
    {
        struct stat st = {};
        if (::stat(path.c_str(), &st) != 0) {
            if (errno == ENOENT || errno == ENOTDIR) {
                return FileStamp{};
            }
            return std::nullopt;
        }
        constexpr std::int64_t kNs = 1'000'000'000;
        return FileStamp{true,
                         static_cast<std::uint64_t>(st.st_dev),
                         static_cast<std::uint64_t>(st.st_ino),
                         static_cast<std::uint32_t>(st.st_mode),
                         static_cast<std::int64_t>(st.st_size),
                         st.st_mtim.tv_sec * kNs + st.st_mtim.tv_nsec,
                         st.st_ctim.tv_sec * kNs + st.st_ctim.tv_nsec};
    }

    void removeLeftovers(const std::filesystem::path& target) override
    {
        const std::filesystem::path folder =
            target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
        const std::string prefix = target.filename().string();
        std::error_code ec;
        std::filesystem::directory_iterator it(folder, ec);
        for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (name.size() != prefix.size() + 1 + kUniqueLength ||
                name.compare(0, prefix.size(), prefix) != 0 ||
                !IsUniqueSuffix(std::string_view(name).substr(prefix.size()))) {
                continue;
            }
            // Only a plain file: a link or a folder of that name is the player's.
            struct stat st = {};
            if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
                ::unlink(it->path().c_str());
            }
        }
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
