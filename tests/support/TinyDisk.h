#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace ostrivan::test {

// A small tmpfs mounted on a directory, so that a disk that is really full can be had on purpose.
// The mount lives in a mount namespace of this process's own, so nothing outside the test ever
// sees it, and is taken down again when the object goes. Only root may mount; Mount answers
// nothing and the reason when it cannot.
class TinyDisk
{
public:
    static std::unique_ptr<TinyDisk> Mount(const std::filesystem::path& where, std::size_t bytes,
                                           std::string& whyNot)
    {
        if (::geteuid() != 0) {
            whyNot = "mounting a tmpfs needs root";
            return nullptr;
        }
        std::error_code ec;
        std::filesystem::create_directories(where, ec);
        if (ec) {
            whyNot = "cannot create " + where.string() + ": " + ec.message();
            return nullptr;
        }
        if (::unshare(CLONE_NEWNS) != 0) {
            whyNot =
                std::string("no mount namespace of our own (unshare): ") + std::strerror(errno);
            return nullptr;
        }
        // Keep our mounts from propagating back to the namespace we came from.
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            whyNot = std::string("cannot make mounts private: ") + std::strerror(errno);
            return nullptr;
        }
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        if (::mount("tmpfs", where.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
            whyNot = std::string("mounting a tmpfs is not permitted here: ") + std::strerror(errno);
            return nullptr;
        }
        return std::unique_ptr<TinyDisk>(new TinyDisk(where));
    }

    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;
    ~TinyDisk() { ::umount2(m_where.c_str(), MNT_DETACH); }

    // Takes every free block with one filler file; files already there keep only the room left
    // in their last block.
    void Fill()
    {
        const int fd = ::open(filler().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) {
            return;
        }
        const std::vector<char> block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        // A last partial block may still have been granted; take byte by byte what is left.
        while (::write(fd, block.data(), 1) > 0) {
        }
        ::close(fd);
    }
    // Frees the disk again.
    void Empty()
    {
        std::error_code ec;
        std::filesystem::remove(filler(), ec);
    }

private:
    explicit TinyDisk(std::filesystem::path where) : m_where(std::move(where)) {}
    std::filesystem::path filler() const { return m_where / ".filler"; }

    std::filesystem::path m_where;
};

} // namespace ostrivan::test
