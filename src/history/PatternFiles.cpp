#include "history/PatternFiles.h"

#include "board/BoardCatalogue.h"
#include "history/OleDate.h"
#include "history/StoredRecords.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>

namespace ostrivan {

namespace {

constexpr std::int64_t kEntriesPerRead = 4096;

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

std::string RecordFileName(const BoardShape& board)
{
    return board == kStandardBoard ? kRecordFileName : "Ostrivan-" + BoardTag(board) + ".rec";
}

std::string ListFileName(const BoardShape& board)
{
    return board == kStandardBoard ? kListFileName : "Ostrivan-" + BoardTag(board) + ".lst";
}

std::int64_t DistinctPackingCount(const BoardShape& board)
{
    const BoardKind* kind = FindBoardKind(board);
    return kind != nullptr ? kind->tilings : 0;
}

std::int64_t ArrangementCount(const BoardShape& board)
{
    return DistinctPackingCount(board) * FormCount(board);
}

Registration FileSave(const HistoryFiles& files, const Pattern& pattern, double now)
{
    FileSystem& system = files.fileSystem();
    const std::filesystem::path recordPath = files.recordFile();
    const std::filesystem::path listPath = files.listFile();
    const std::int64_t recordSize = files.recordSize();
    if (pattern.shape() != files.board) {
        return Registration::OtherBoard();
    }

    const std::unique_ptr<File> records =
        system.open(recordPath, FileSystem::Mode::ReadWriteCreate);
    if (!records) {
        return Registration::Failed(recordPath);
    }
    // One registration at a time: another copy of the game over the same folder waits until
    // this one has read both files and has both writes on disk, and then sees its record.
    // Where the file system keeps no locks, registration goes on as it always did.
    if (records->lock(files.lockPatience) == File::Lock::Busy) {
        return Registration::Busy();
    }
    // Both files are opened before anything is written, so a list file that cannot be opened
    // never leaves a record without its date.
    const std::unique_ptr<File> list = system.open(listPath, FileSystem::Mode::ReadWriteCreate);
    if (!list) {
        return Registration::Failed(listPath);
    }
    const std::optional<std::int64_t> recordBytes = records->size();
    if (!recordBytes) {
        return Registration::Failed(recordPath);
    }
    const std::optional<std::int64_t> listSize = list->size();
    if (!listSize) {
        return Registration::Failed(listPath);
    }

    // Only a record with its entry is stored: one without (a crash between the two writes) or
    // an entry without a record is written over like a fragment, so record n and entry n always
    // belong together.
    const std::int64_t paired = std::min(*recordBytes / recordSize, *listSize / kEntrySize);
    const PatternForms forms = PatternFormsOf(pattern);
    std::int64_t count = 0;
    std::optional<Registration> duplicate;
    const bool read =
        ScanRecords(*records, files.board, paired, [&](std::int64_t n, const Pattern& stored) {
            count = n;
            for (const PatternForms::Item& form : forms) {
                if (PatternEqual(stored, form.pattern)) {
                    duplicate = Registration::Duplicate(n, form.form);
                    return false;
                }
            }
            return true;
        });
    if (!read) {
        return Registration::Failed(recordPath);
    }
    if (duplicate) {
        return *duplicate;
    }

    const std::int64_t recordOffset = count * recordSize;
    const std::int64_t listOffset = count * kEntrySize;
    const std::optional<std::vector<unsigned char>> recordOld =
        Covered(*records, recordOffset, recordSize, *recordBytes);
    if (!recordOld) {
        return Registration::Failed(recordPath);
    }
    const std::optional<std::vector<unsigned char>> listOld =
        Covered(*list, listOffset, kEntrySize, *listSize);
    if (!listOld) {
        return Registration::Failed(listPath);
    }

    if (!records->writeAt(recordOffset, pattern.data(), pattern.size()) || !records->sync()) {
        Restore(*records, recordOffset, *recordOld, *recordBytes);
        return Registration::Failed(recordPath);
    }
    const std::array<unsigned char, kEntrySize> entry = encodeDate(now);
    // On disk before the player is told it was registered.
    if (!list->writeAt(listOffset, entry.data(), entry.size()) || !list->sync()) {
        Restore(*list, listOffset, *listOld, *listSize);
        // Take the record back too: the two files must stay in step.
        Restore(*records, recordOffset, *recordOld, *recordBytes);
        return Registration::Failed(listPath);
    }
    return Registration::New(count + 1);
}
bool FileGet(const HistoryFiles& files, std::int64_t n, Pattern& pattern)
{
    const std::int64_t recordSize = files.recordSize();
    if (n < 1 || n > std::numeric_limits<std::int64_t>::max() / recordSize) {
        return false;
    }
    const std::unique_ptr<File> records = OpenForReading(files.fileSystem(), files.recordFile());
    if (!records) {
        return false;
    }
    const std::optional<std::int64_t> size = records->size();
    if (!size || *size < n * recordSize) {
        return false;
    }
    Pattern read(files.board);
    const std::optional<std::size_t> got =
        records->readAt((n - 1) * recordSize, read.data(), read.size());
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

std::int64_t RegisteredCount(const HistoryFiles& files)
{
    const std::int64_t entries = OpenListFile(files).entries;
    const std::unique_ptr<File> records = OpenForReading(files.fileSystem(), files.recordFile());
    if (!records) {
        return 0;
    }
    return std::min(entries,
                    std::max<std::int64_t>(records->size().value_or(0), 0) / files.recordSize());
}

std::string CountText(std::int64_t entries)
{
    return NumberText(entries);
}

std::string CoverageText(std::int64_t entries, const BoardShape& board)
{
    const std::int64_t arrangements = ArrangementCount(board);
    const std::int64_t forms = FormCount(board);
    // A list file of another origin may claim any number of entries.
    const std::int64_t found = entries > arrangements / forms ? arrangements : forms * entries;
    return "(" + NumberText(std::max<std::int64_t>(found, 0)) + "/" + NumberText(arrangements) +
           ")";
}

} // namespace ostrivan
