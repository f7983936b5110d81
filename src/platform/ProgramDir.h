#pragma once

#include <filesystem>

namespace ostrivan {

// The directory that holds the running executable, where the game keeps its three files.
std::filesystem::path ProgramDirectory();

} // namespace ostrivan
