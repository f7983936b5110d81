#pragma once

#include <filesystem>

namespace ostrivan {

// The player's own directory for the game's files ($XDG_DATA_HOME/ostrivan on Linux), whether
// or not it exists yet; empty when the system names none.
std::filesystem::path UserDataDirectory();

} // namespace ostrivan
