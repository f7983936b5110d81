#pragma once

#include <string>

namespace ostrivan {

inline constexpr const char* kAppTitle = "Ostrivan Packing";
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;

std::string VersionLine();    // "Version 1.0.0"
std::string VersionCaption(); // "Ostrivan Packingのﾊﾞｰｼﾞｮﾝ情報"

} // namespace ostrivan
