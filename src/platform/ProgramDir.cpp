#include "platform/ProgramDir.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

#include <string>

namespace ostrivan {

std::filesystem::path ProgramDirectory()
{
    // The executable's own path as the kernel has it, bytes and all: a folder whose name is
    // not valid in the locale's encoding would not survive a trip through QString.
    std::string bytes(4096, '\0');
    for (;;) {
        const ssize_t got = ::readlink("/proc/self/exe", bytes.data(), bytes.size());
        if (got < 0) {
            break;
        }
        if (static_cast<std::size_t>(got) < bytes.size()) {
            bytes.resize(static_cast<std::size_t>(got));
            return std::filesystem::path(bytes).parent_path();
        }
        bytes.resize(bytes.size() * 2);
    }
    // No /proc: the best Qt can tell, in the file system's own encoding.
    return std::filesystem::path(
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

} // namespace ostrivan
