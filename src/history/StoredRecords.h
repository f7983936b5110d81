#pragma once

#include "history/PatternFiles.h"

#include <functional>

namespace ostrivan {

// Calls visit with each whole record of the record file in file order, until the end or the
// first read that fails. Never creates the file; anything but a readable regular file holds no
// records. Reads a block at a time, so a file of any length needs no more memory.
void ForEachStoredRecord(const HistoryFiles& files,
                         const std::function<void(const Pattern&)>& visit);

} // namespace ostrivan
