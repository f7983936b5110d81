#include "history/PatternFiles.h"

#include "history/FileHandle.h"
#include "history/OleDate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <limits>
#include <optional>

namespace ostrivan {

namespace {

// Records are scanned in blocks of this many, so a long history costs few reads.
constexpr std::int64_t kRecordsPerRead = 1024;
constexpr std::int64_t kEntriesPerRead = 4096;

constexpr std::array<const char*, 4> s_duplicateSuffixes = {
    ")と同一です",
    ")の左右反転形と同一です",
    ")の180度回転形と同一です",
    ")の上下反転形と同一です",
};

std::string cantOpen(const std::filesystem::path& file)
{
    return std::string(messages::kFileCantOpen) + file.string();
}

std::array<unsigned char, kEntrySize> encodeDate(double date)
{
    const auto bits = std::bit_cast<std::uint64_t>(date);
    std::array<unsigned char, kEntrySize> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<unsigned char>((bits >> (8 * i)) & 0xFFu);
    }
    return bytes;
}

double decodeDate(const unsigned char* bytes)
{
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < kEntrySize; ++i) {
        bits |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    }
    return std::bit_cast<double>(bits);
}

// The bytes from `offset` to the end: a fragment left by a write that never finished. Kept so
// that a failed write over it can put the file back exactly as it was.
std::optional<std::vector<unsigned char>> readTail(const FileHandle& file, std::int64_t offset,
                                                   std::int64_t size)
{
    std::vector<unsigned char> tail(static_cast<std::size_t>(size > offset ? size - offset : 0));
    if (tail.empty()) {
        return tail;
    }
    const std::optional<std::size_t> got = file.readAt(offset, tail.data(), tail.size());
    if (!got || *got != tail.size()) {
        return std::nullopt;
    }
    return tail;
}

// Undoes a failed or abandoned write at `offset`: the old length and the old fragment.
void restore(FileHandle& file, std::int64_t offset, const std::vector<unsigned char>& tail,
             std::int64_t oldSize)
{
    file.truncate(oldSize);
    if (!tail.empty()) {
        file.writeAt(offset, tail.data(), tail.size());
    }
}

// The list file opened as every access opens it; read-only when that is all it allows.
FileHandle openForReading(const std::filesystem::path& path)
{
    FileHandle readWrite(path, FileHandle::Mode::ReadWriteCreate);
    if (readWrite.isOpen()) {
        return readWrite;
    }
    return FileHandle(path, FileHandle::Mode::ReadOnly);
}

} // namespace

std::string FileSave(const HistoryFiles& files, const Pattern& pattern, double now)
{
    const std::filesystem::path recordPath = files.recordFile();
    const std::filesystem::path listPath = files.listFile();

    // Both files are opened before anything is written, so a list file that cannot be opened
    // never leaves a record without its date.
    FileHandle records(recordPath, FileHandle::Mode::ReadWriteCreate);
    if (!records.isOpen()) {
        return cantOpen(recordPath);
    }
    FileHandle list(listPath, FileHandle::Mode::ReadWriteCreate);
    if (!list.isOpen()) {
        return cantOpen(listPath);
    }
    const std::optional<std::int64_t> recordSize = records.size();
    if (!recordSize) {
        return cantOpen(recordPath);
    }
    const std::optional<std::int64_t> listSize = list.size();
    if (!listSize) {
        return cantOpen(listPath);
    }

    const std::array<Pattern, 4> forms = {pattern, PatternMirrorLR(pattern),
                                          PatternRotate180(pattern), PatternMirrorUD(pattern)};
    std::vector<unsigned char> block(static_cast<std::size_t>(kRecordsPerRead * kRecordSize));
    std::int64_t count = 0;
    for (;;) {
        const std::optional<std::size_t> got =
            records.readAt(count * kRecordSize, block.data(), block.size());
        if (!got) {
            return cantOpen(recordPath);
        }
        const std::size_t whole = *got / kRecordSize;
        for (std::size_t i = 0; i < whole; ++i) {
            Pattern stored{};
            std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(i * kRecordSize), stored.size(),
                        stored.begin());
            ++count;
            for (std::size_t f = 0; f < forms.size(); ++f) {
                if (PatternEqual(stored, forms[f])) {
                    return "登録パターン(" + NumberText(count) + s_duplicateSuffixes[f];
                }
            }
        }
        if (*got < block.size()) {
            break;
        }
    }

    // A fragment after the last whole record or entry is written over, so record n always stays
    // at 60 x (n - 1) and entry n at 8 x (n - 1).
    const std::int64_t recordOffset = count * kRecordSize;
    const std::int64_t listOffset = *listSize / kEntrySize * kEntrySize;
    const std::optional<std::vector<unsigned char>> recordTail =
        readTail(records, recordOffset, *recordSize);
    if (!recordTail) {
        return cantOpen(recordPath);
    }
    const std::optional<std::vector<unsigned char>> listTail =
        readTail(list, listOffset, *listSize);
    if (!listTail) {
        return cantOpen(listPath);
    }

    if (!records.writeAt(recordOffset, pattern.data(), pattern.size())) {
        restore(records, recordOffset, *recordTail, *recordSize);
        return cantOpen(recordPath);
    }
    const std::array<unsigned char, kEntrySize> entry = encodeDate(now);
    if (!list.writeAt(listOffset, entry.data(), entry.size())) {
        restore(list, listOffset, *listTail, *listSize);
        // Take the record back too: the two files must stay in step.
        restore(records, recordOffset, *recordTail, *recordSize);
        return cantOpen(listPath);
    }
    return NumberText(count + 1) + "番目の新しいパターンとして登録しました";
}

bool FileGet(const HistoryFiles& files, std::int64_t n, Pattern& pattern)
{
    if (n < 1 || n - 1 > std::numeric_limits<std::int64_t>::max() / kRecordSize) {
        return false;
    }
    const FileHandle records = openForReading(files.recordFile());
    Pattern read{};
    const std::optional<std::size_t> got =
        records.readAt((n - 1) * kRecordSize, read.data(), read.size());
    // A record that registration could not have written is as unreadable as a missing one.
    if (!got || *got != read.size() || !PatternIsComplete(read)) {
        return false;
    }
    pattern = read;
    return true;
}

std::vector<double> ReadListEntries(const HistoryFiles& files)
{
    std::vector<double> entries;
    const FileHandle list = openForReading(files.listFile());
    if (!list.isOpen()) {
        return entries;
    }
    std::vector<unsigned char> block(static_cast<std::size_t>(kEntriesPerRead * kEntrySize));
    for (;;) {
        const std::int64_t offset = static_cast<std::int64_t>(entries.size()) * kEntrySize;
        const std::optional<std::size_t> got = list.readAt(offset, block.data(), block.size());
        if (!got) {
            return entries;
        }
        for (std::size_t i = 0; i + kEntrySize <= *got; i += kEntrySize) {
            entries.push_back(decodeDate(block.data() + i));
        }
        if (*got < block.size()) {
            return entries;
        }
    }
}

HistoryListing FileLst(const HistoryFiles& files)
{
    HistoryListing listing;
    const std::vector<double> entries = ReadListEntries(files);
    listing.lines.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        listing.lines.push_back(HistoryLine(static_cast<long long>(i) + 1, entries[i]));
    }
    const auto lines = static_cast<long long>(listing.lines.size());
    listing.count = NumberText(lines);
    listing.coverage = "(" + NumberText(4 * lines) + "/" + NumberText(kArrangements) + ")";
    return listing;
}

} // namespace ostrivan
