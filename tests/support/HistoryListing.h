#pragma once

#include "history/OleDate.h"
#include "history/PatternFiles.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ostrivan::test {

// Every line and both labels of the history dialog at once, for tests and the fuzzer to compare
// against; the dialog itself formats a line only when it is shown.
struct HistoryListing
{
    std::vector<std::string> lines; // "N   YYYY/MM/DD  hh:mm:ss"
    std::string count;              // `Label2`: " 5"
    std::string coverage;           // `Label3`: "( 20/ 9356)"
};

inline HistoryListing FileLst(const HistoryFiles& files)
{
    HistoryListing listing;
    // As many lines as there are registered patterns.
    const std::vector<double> entries = ReadListEntries(files, 0, RegisteredCount(files));
    listing.lines.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        listing.lines.push_back(HistoryLine(static_cast<long long>(i) + 1, entries[i]));
    const auto lines = static_cast<std::int64_t>(listing.lines.size());
    listing.count = CountText(lines);
    listing.coverage = CoverageText(lines);
    return listing;
}

} // namespace ostrivan::test
