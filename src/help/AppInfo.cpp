#include "help/AppInfo.h"

namespace ostrivan {

std::string VersionLine()
{
    return "Version " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRevision);
}

std::string VersionCaption()
{
    return std::string(kAppTitle) + "のﾊﾞｰｼﾞｮﾝ情報";
}

} // namespace ostrivan
