#pragma once

#include <filesystem>
#include <functional>

namespace ostrivan {

using DirectoryProbe = std::function<bool(const std::filesystem::path&)>;

// Where the game keeps its files. A copy whose own folder takes new files is portable and keeps
// them beside itself; an installed copy, in a folder the player cannot write or anywhere under
// /usr, keeps them in the player's data directory instead, which need not exist yet (the first file
// written there makes it). Without a data directory the program's folder is all there is.
std::filesystem::path ChooseDataDirectory(const std::filesystem::path& programDirectory,
                                          const DirectoryProbe& acceptsNewFiles,
                                          const std::filesystem::path& userDataDirectory);

// True when a new file can be made in the directory. Found out by making one, so root, read-only
// mounts and access lists answer as the game's own writes would; nothing is left behind.
bool DirectoryAcceptsNewFiles(const std::filesystem::path& directory);

} // namespace ostrivan
