#include "app/DataLocation.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace ostrivan {

namespace {

bool LiesUnderUsr(const std::filesystem::path& directory)
{
    const std::filesystem::path normal = directory.lexically_normal();
    auto part = normal.begin();
    return part != normal.end() && *part == "/" && ++part != normal.end() && *part == "usr";
}

} // namespace

std::filesystem::path ChooseDataDirectory(const std::filesystem::path& programDirectory,
                                          const DirectoryProbe& acceptsNewFiles,
                                          const std::filesystem::path& userDataDirectory)
{
    if (userDataDirectory.empty()) {
        return programDirectory;
    }
    // A packaged program: its folder belongs to the package, whoever runs it (root could write
    // there, and removing the package would leave the player's files behind).
    if (LiesUnderUsr(programDirectory) || !acceptsNewFiles(programDirectory)) {
        return userDataDirectory;
    }
    return programDirectory;
}

bool DirectoryAcceptsNewFiles(const std::filesystem::path& directory)
{
    // An unnamed file vanishes with its descriptor, even if the program dies in between.
    int fd = -1;
    do {
        fd = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    // Only a file system without unnamed files gets a second try, with a named one.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        return false;
    }
    std::string name = (directory / ".ostrivan-probe-XXXXXX").string();
    fd = ::mkstemp(name.data());
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(name.c_str());
    return true;
}

} // namespace ostrivan
