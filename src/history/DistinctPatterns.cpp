#include "history/DistinctPatterns.h"

#include "history/StoredRecords.h"

#include <algorithm>
#include <array>
#include <memory>
#include <set>

namespace ostrivan {

Pattern CanonicalPattern(const Pattern& pattern)
{
    const std::array<Pattern, 4> forms = {pattern, PatternMirrorLR(pattern),
                                          PatternRotate180(pattern), PatternMirrorUD(pattern)};
    return *std::min_element(forms.begin(), forms.end());
}

std::int64_t CountDistinctPatterns(const HistoryFiles& files, std::int64_t records)
{
    // Registration keeps the record file free of duplicates, so this holds at most one entry
    // per packing, however long a damaged or planted file is.
    std::set<Pattern> seen;
    std::int64_t visited = 0;
    ForEachStoredRecord(files, [&](const Pattern& record) {
        if (visited++ >= records || !PatternIsComplete(record))
            return;
        seen.insert(CanonicalPattern(record));
    });
    return static_cast<std::int64_t>(seen.size());
}

std::int64_t PairedRecordCount(const HistoryFiles& files)
{
    const std::unique_ptr<File> records =
        files.fileSystem().open(files.recordFile(), FileSystem::Mode::ReadOnly);
    if (!records)
        return 0;
    const std::int64_t whole = records->size().value_or(0) / kRecordSize;
    return std::min(whole, ListEntryCount(files));
}

} // namespace ostrivan
