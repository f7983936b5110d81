#include "history/DistinctPatterns.h"

#include "history/StoredRecords.h"

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_set>

namespace ostrivan {

namespace {

// FNV-1a over the sixty cells: a look-up per record is most of the count's time.
struct PatternHash
{
    std::size_t operator()(const Pattern& pattern) const
    {
        std::uint64_t hash = 14695981039346656037ull;
        for (const std::uint8_t cell : pattern)
            hash = (hash ^ cell) * 1099511628211ull;
        return static_cast<std::size_t>(hash);
    }
};

} // namespace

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
    std::unordered_set<Pattern, PatternHash> seen;
    std::int64_t visited = 0;
    ForEachStoredRecord(files, [&](const Pattern& record) {
        if (visited++ >= records)
            return;
        // The completeness check costs the most, and a form already counted was complete.
        const Pattern canonical = CanonicalPattern(record);
        if (!seen.contains(canonical) && PatternIsComplete(record))
            seen.insert(canonical);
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
