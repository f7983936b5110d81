/*
 * Joins the header's three version constants with dots, unpadded, on each call.
 */
#include "help/AppInfo.h"

namespace ostrivan {

std::string VersionNumber()
{
    return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRevision);
}

} // namespace ostrivan
