#include "history/StoredRecords.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace ostrivan {

namespace {

// FNV-1a over the cells.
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

namespace {

// Records are read in blocks of this many, so a long history costs few reads.
constexpr std::int64_t kRecordsPerBlock = 1024;

std::int64_t WholeUnits(File& file, std::int64_t unit)
{
    return std::max<std::int64_t>(file.size().value_or(0), 0) / unit;
}

} // namespace

bool ScanRecords(File& records, const BoardShape& board, std::int64_t count,
                 const std::function<bool(std::int64_t, const Pattern&)>& visit)
{
    const std::int64_t recordSize = RecordSize(board);
    std::vector<unsigned char> block(static_cast<std::size_t>(
        std::clamp<std::int64_t>(count, 0, kRecordsPerBlock) * recordSize));
    for (std::int64_t done = 0; done < count;) {
        const std::int64_t want = std::min(kRecordsPerBlock, count - done);
        const std::optional<std::size_t> got = records.readAt(
            done * recordSize, block.data(), static_cast<std::size_t>(want * recordSize));
        if (!got) {
            return false;
        }
        const std::size_t whole = *got / static_cast<std::size_t>(recordSize);
        for (std::size_t i = 0; i < whole; ++i) {
            Pattern record(board);
            std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(i) * recordSize, record.size(),
                        record.begin());
            if (!visit(done + static_cast<std::int64_t>(i) + 1, record)) {
                return true;
            }
        }
        if (whole < static_cast<std::size_t>(want)) {
            return true; // the file ended early after all
        }
        done += want;
    }
    return true;
}

bool ForEachRegisteredRecord(const HistoryFiles& files,
                             const std::function<void(const Pattern&)>& visit, std::stop_token stop)
{
    FileSystem& system = files.fileSystem();
    // Only regular files open, and a pipe or a device is never waited on.
    const std::unique_ptr<File> records =
        system.open(files.recordFile(), FileSystem::Mode::ReadOnly);
    const std::unique_ptr<File> list = system.open(files.listFile(), FileSystem::Mode::ReadOnly);
    if (!records || !list) {
        return !stop.stop_requested();
    }
    const std::int64_t paired =
        std::min(WholeUnits(*records, files.recordSize()), WholeUnits(*list, kEntrySize));
    bool stopped = false;
    const bool read =
        ScanRecords(*records, files.board, paired, [&](std::int64_t n, const Pattern& record) {
            // Asked once a block, so a stop costs nothing on the way.
            if (n % kRecordsPerBlock == 1 && stop.stop_requested()) {
                stopped = true;
                return false;
            }
            visit(record);
            return true;
        });
    return read && !stopped;
}

struct DistinctPatterns::Seen
{
    // Each least form met, and whether it is a packing of the game's pieces.
    std::unordered_map<Pattern, bool, PatternHash> least;
    std::int64_t packings = 0;
};

DistinctPatterns::DistinctPatterns() : m_seen(std::make_unique<Seen>()) {}
DistinctPatterns::~DistinctPatterns() = default;
DistinctPatterns::DistinctPatterns(DistinctPatterns&&) noexcept = default;
DistinctPatterns& DistinctPatterns::operator=(DistinctPatterns&&) noexcept = default;

void DistinctPatterns::add(const Pattern& record)
{
    // Each pattern by the least of its forms, so the forms of one meet in one key, hashed.
    // The completeness check is the costly part; the forms of one pattern are all complete or
    // all not, so it is made once for each, and a file of refused records repeated costs no more
    // than one of packings (over 100 000 records a std::set and a check of every record took
    // about 140 ms, this about 40).
    const Pattern least = PatternLeastForm(record);
    const auto [at, fresh] = m_seen->least.try_emplace(least, false);
    if (fresh) {
        at->second = PatternHoldsThePieces(record);
        m_seen->packings += at->second ? 1 : 0;
    }
}

void DistinctPatterns::add(const PatternForms& forms, bool packing)
{
    if (forms.size() == 0)
        return;
    Pattern least = forms.begin()->pattern;
    for (const PatternForms::Item& form : forms)
        least = std::min(least, form.pattern);
    const auto [at, fresh] = m_seen->least.try_emplace(least, packing);
    if (fresh)
        m_seen->packings += packing ? 1 : 0;
}

std::int64_t DistinctPatterns::count() const
{
    return m_seen->packings;
}

std::int64_t DistinctPatternCount(const HistoryFiles& files)
{
    DistinctPatterns distinct;
    ForEachRegisteredRecord(files, [&](const Pattern& record) { distinct.add(record); });
    return distinct.count();
}

} // namespace ostrivan
