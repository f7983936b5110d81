#pragma once

#include "history/PatternFiles.h"

#include <QString>

#include <filesystem>

namespace ostrivan {

// The history's messages to the player, worded here from the results the core returns.
QString RegistrationMessage(const Registration& registration);
// A file that could not be opened, read or written, named by its path.
QString FileCantOpenMessage(const std::filesystem::path& file);
QString RecordGetErrorMessage();
QString IncompleteMessage();
QString CompleteQuestion();

} // namespace ostrivan
