#pragma once

#include "history/PatternFiles.h"

#include <cstdint>

namespace ostrivan {

// How many essentially different packings the board allows: each stands for four of the
// arrangements (itself, its two mirrors and its half turn).
inline constexpr int kDistinctPatterns = kArrangements / 4;

// The least, byte by byte, of the pattern and its three symmetric forms: two patterns have the
// same one exactly when registration would call one a duplicate of the other.
Pattern CanonicalPattern(const Pattern& pattern);

// The number of different complete patterns among the first `records` records, counting a
// pattern and its symmetric forms once, as registration's duplicate check does. Damaged records
// count for nothing.
std::int64_t CountDistinctPatterns(const HistoryFiles& files, std::int64_t records);

// The whole records of the record file that have their date in the list file: the ones
// registration compares with and the history numbers. 0 when either file cannot be read.
std::int64_t PairedRecordCount(const HistoryFiles& files);

} // namespace ostrivan
