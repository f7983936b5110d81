#pragma once

#include "files/FileSystem.h"
#include "problems/SavedGame.h"

#include <filesystem>
#include <optional>

namespace ostrivan {

// The game kept in `file`, or nothing when it is missing, unreadable, of another length or not a
// game this version wrote whole. Reading never changes the file.
std::optional<SavedGame> ReadSavedGame(FileSystem& system, const std::filesystem::path& file,
                                       const BoardShape& board = kStandardBoard);

// Replaces `file` with the game: written aside under a fresh name, synced, then renamed over
// it, so a failure or a crash half way leaves the old file or none, never a part of one. False,
// with `file` as it was, on any failure.
bool WriteSavedGame(FileSystem& system, const std::filesystem::path& file, const SavedGame& game);

} // namespace ostrivan
