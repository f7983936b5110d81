#include "platform/ProgramDir.h"

#include <QCoreApplication>

namespace ostrivan {

std::filesystem::path ProgramDirectory()
{
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

} // namespace ostrivan
