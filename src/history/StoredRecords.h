#pragma once

#include "history/PatternFiles.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>

namespace ostrivan {

// The one scan of registered records. Calls visit(n, record) for records 1..count of an open
// record file of the board in file order, a block at a time, so a file of any length needs no
// more memory; stops early when visit answers false. False when a read failed; a file that ends
// before `count` simply ends the scan.
bool ScanRecords(File& records, const BoardShape& board, std::int64_t count,
                 const std::function<bool(std::int64_t, const Pattern&)>& visit);

// The registered records of the history, as registration counts them: the whole records that
// have their entry in the list file (min(records, entries), both as long as they were when
// opened). Never creates either file; anything but a readable regular file holds none. Ends
// early, answering false, when `stop` is requested or a read fails.
bool ForEachRegisteredRecord(const HistoryFiles& files,
                             const std::function<void(const Pattern&)>& visit,
                             std::stop_token stop = {});

// Counts patterns as registration's duplicate check tells them apart: a pattern and its images
// under the board's symmetries are one. Only packings of the game's pieces count; a damaged record
// or one of other shapes counts for nothing.
class DistinctPatterns
{
public:
    DistinctPatterns();
    ~DistinctPatterns();
    DistinctPatterns(DistinctPatterns&&) noexcept;
    DistinctPatterns& operator=(DistinctPatterns&&) noexcept;

    void add(const Pattern& record);
    // The same for a record whose forms are at hand (PatternFormsOf) and whose packing of the
    // pieces the caller has told already (a record found among its board's tilings is one).
    void add(const PatternForms& forms, bool packing);
    std::int64_t count() const;

private:
    struct Seen;
    std::unique_ptr<Seen> m_seen;
};

// What the registered records amount to: how many there are (min(records, entries)) and how
// many different patterns they hold.
struct RegisteredSummary
{
    std::int64_t records = 0;
    std::int64_t distinct = 0;
    friend bool operator==(const RegisteredSummary&, const RegisteredSummary&) = default;
};

// How many different patterns are registered when a pattern and its images under the board's
// symmetries count as one, the rule registration refuses duplicates by. Equal to the number of
// registered records unless the files were written by something else.
std::int64_t DistinctPatternCount(const HistoryFiles& files);

} // namespace ostrivan
