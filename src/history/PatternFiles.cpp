#include "history/PatternFiles.h"

#include "history/OleDate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <limits>
#include <memory>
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

// The bytes a write of `length` at `offset` is about to cover, as far as the file reaches.
// Kept so that a failed write over them can put the file back exactly as it was.
std::optional<std::vector<unsigned char>> Covered(File& file, std::int64_t offset,
                                                  std::int64_t length, std::int64_t size)
{
    std::vector<unsigned char> old(
        static_cast<std::size_t>(std::clamp<std::int64_t>(size - offset, 0, length)));
    if (old.empty()) {
        return old;
    }
    const std::optional<std::size_t> got = file.readAt(offset, old.data(), old.size());
    if (!got || *got != old.size()) {
        return std::nullopt;
    }
    return old;
}

// Undoes a failed or abandoned write at `offset`: the old length and the old bytes.
void Restore(File& file, std::int64_t offset, const std::vector<unsigned char>& old,
             std::int64_t oldSize)
{
    file.truncate(oldSize);
    if (!old.empty()) {
        file.writeAt(offset, old.data(), old.size());
    }
}

// A history file opened as every access opens it; read-only when that is all it allows.
std::unique_ptr<File> OpenForReading(FileSystem& system, const std::filesystem::path& path)
{
    if (std::unique_ptr<File> readWrite = system.open(path, FileSystem::Mode::ReadWriteCreate)) {
        return readWrite;
    }
    return system.open(path, FileSystem::Mode::ReadOnly);
}

} // namespace

std::string FileSave(const HistoryFiles& files, const Pattern& pattern, double now)
{
    FileSystem& system = files.fileSystem();
    const std::filesystem::path recordPath = files.recordFile();
    const std::filesystem::path listPath = files.listFile();

    const std::unique_ptr<File> records =
        system.open(recordPath, FileSystem::Mode::ReadWriteCreate);
    if (!records) {
        return cantOpen(recordPath);
    }
    // One registration at a time: another copy of the game over the same folder waits until
    // this one has read both files and has both writes on disk, and then sees its record.
    // Where the file system keeps no locks, registration goes on as it always did.
    if (records->lock(files.lockPatience) == File::Lock::Busy) {
        return messages::kRegistrationBusy;
    }
    // Both files are opened before anything is written, so a list file that cannot be opened
    // never leaves a record without its date.
    const std::unique_ptr<File> list = system.open(listPath, FileSystem::Mode::ReadWriteCreate);
    if (!list) {
        return cantOpen(listPath);
    }
    const std::optional<std::int64_t> recordSize = records->size();
    if (!recordSize) {
        return cantOpen(recordPath);
    }
    const std::optional<std::int64_t> listSize = list->size();
    if (!listSize) {
        return cantOpen(listPath);
    }

    // Only a record with its entry is stored: one without (a crash between the two writes) or
    // an entry without a record is written over like a fragment, so record n and entry n always
    // belong together.
    const std::int64_t paired = std::min(*recordSize / kRecordSize, *listSize / kEntrySize);
    const std::array<Pattern, 4> forms = {pattern, PatternMirrorLR(pattern),
                                          PatternRotate180(pattern), PatternMirrorUD(pattern)};
    std::vector<unsigned char> block(
        static_cast<std::size_t>(std::min(paired, kRecordsPerRead) * kRecordSize));
    std::int64_t count = 0;
    while (count < paired) {
        const std::int64_t want = std::min(kRecordsPerRead, paired - count);
        const std::optional<std::size_t> got = records->readAt(
            count * kRecordSize, block.data(), static_cast<std::size_t>(want * kRecordSize));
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
        if (whole < static_cast<std::size_t>(want)) {
            break; // the file ended early after all
        }
    }

    const std::int64_t recordOffset = count * kRecordSize;
    const std::int64_t listOffset = count * kEntrySize;
    const std::optional<std::vector<unsigned char>> recordOld =
        Covered(*records, recordOffset, kRecordSize, *recordSize);
    if (!recordOld) {
        return cantOpen(recordPath);
    }
    const std::optional<std::vector<unsigned char>> listOld =
        Covered(*list, listOffset, kEntrySize, *listSize);
    if (!listOld) {
        return cantOpen(listPath);
    }

    if (!records->writeAt(recordOffset, pattern.data(), pattern.size()) || !records->sync()) {
        Restore(*records, recordOffset, *recordOld, *recordSize);
        return cantOpen(recordPath);
    }
    const std::array<unsigned char, kEntrySize> entry = encodeDate(now);
    // On disk before the player is told it was registered.
    if (!list->writeAt(listOffset, entry.data(), entry.size()) || !list->sync()) {
        Restore(*list, listOffset, *listOld, *listSize);
        // Take the record back too: the two files must stay in step.
        Restore(*records, recordOffset, *recordOld, *recordSize);
        return cantOpen(listPath);
    }
    return NumberText(count + 1) + "番目の新しいパターンとして登録しました";
}

bool FileGet(const HistoryFiles& files, std::int64_t n, Pattern& pattern)
{
    if (n < 1 || n > std::numeric_limits<std::int64_t>::max() / kRecordSize) {
        return false;
    }
    const std::unique_ptr<File> records = OpenForReading(files.fileSystem(), files.recordFile());
    if (!records) {
        return false;
    }
    const std::optional<std::int64_t> size = records->size();
    if (!size || *size < n * kRecordSize) {
        return false;
    }
    Pattern read{};
    const std::optional<std::size_t> got =
        records->readAt((n - 1) * kRecordSize, read.data(), read.size());
    // A record that registration could not have written is as unreadable as a missing one.
    if (!got || *got != read.size() || !PatternIsComplete(read)) {
        return false;
    }
    pattern = read;
    return true;
}

namespace {

// The list file and its whole entries as they were at the open: whatever it grows by later is
// never read, so a file without end costs nothing.
struct OpenList
{
    std::unique_ptr<File> file;
    std::int64_t entries = 0;
};

OpenList OpenListFile(const HistoryFiles& files)
{
    OpenList list{OpenForReading(files.fileSystem(), files.listFile()), 0};
    if (list.file) {
        list.entries = list.file->size().value_or(0) / kEntrySize;
    }
    return list;
}

std::vector<double> ReadEntries(File& file, std::int64_t first, std::int64_t count)
{
    std::vector<double> entries;
    std::vector<unsigned char> block(
        static_cast<std::size_t>(std::min(count, kEntriesPerRead) * kEntrySize));
    while (static_cast<std::int64_t>(entries.size()) < count) {
        const std::int64_t done = static_cast<std::int64_t>(entries.size());
        const std::int64_t want = std::min(kEntriesPerRead, count - done);
        const std::optional<std::size_t> got = file.readAt(
            (first + done) * kEntrySize, block.data(), static_cast<std::size_t>(want * kEntrySize));
        if (!got) {
            return entries;
        }
        for (std::size_t i = 0; i + kEntrySize <= *got; i += kEntrySize) {
            entries.push_back(decodeDate(block.data() + i));
        }
        if (*got < static_cast<std::size_t>(want * kEntrySize)) {
            return entries;
        }
    }
    return entries;
}

} // namespace

std::vector<double> ReadListEntries(const HistoryFiles& files)
{
    const OpenList list = OpenListFile(files);
    if (!list.file) {
        return {};
    }
    return ReadEntries(*list.file, 0, list.entries);
}

std::vector<double> ReadListEntries(const HistoryFiles& files, std::int64_t first,
                                    std::int64_t count)
{
    const OpenList list = OpenListFile(files);
    if (!list.file || first < 0 || count <= 0 || first >= list.entries) {
        return {};
    }
    return ReadEntries(*list.file, first, std::min(count, list.entries - first));
}

std::int64_t ListEntryCount(const HistoryFiles& files)
{
    return OpenListFile(files).entries;
}

std::string CountText(std::int64_t entries)
{
    return NumberText(entries);
}

std::string CoverageText(std::int64_t entries)
{
    return "(" + NumberText(4 * entries) + "/" + NumberText(kArrangements) + ")";
}

} // namespace ostrivan
