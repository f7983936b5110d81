#include "platform/UserDataDir.h"

#include <QFile>
#include <QStandardPaths>

namespace ostrivan {

std::filesystem::path UserDataDirectory()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // File names are bytes: hand them on in the file system's own encoding.
    return std::filesystem::path(QFile::encodeName(dir).toStdString());
}

} // namespace ostrivan
