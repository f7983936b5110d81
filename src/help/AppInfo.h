#pragma once

#include <string>

namespace ostrivan {

// The game's name, the same in every language.
inline constexpr const char* kAppTitle = "Ostrivan Packing";
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;

// The version's number, "1.0.0"; the version dialog words it.
std::string VersionNumber();

} // namespace ostrivan
