#pragma once

#include "files/FileSystem.h"
#include "history/Pattern.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ostrivan {

// The standard board's files; every other board has its own pair, named by RecordFileName.
inline constexpr const char* kRecordFileName = "Ostrivan.rec";
inline constexpr const char* kListFileName = "Ostrivan.lst";
inline constexpr int kEntrySize = 8;

// A record is one byte a cell of its board in row order: 60 for the standard board.
constexpr int RecordSize(const BoardShape& board)
{
    return board.cellCount();
}
inline constexpr int kRecordSize = RecordSize(kStandardBoard);
// "Ostrivan.rec" and "Ostrivan.lst" for the standard board, "Ostrivan-5x12.rec" and so on for
// the others, so a board's history never mixes with another's.
std::string RecordFileName(const BoardShape& board);
std::string ListFileName(const BoardShape& board);
// The board's arrangements: each of its different packings in each of its symmetric forms
// (9356 on the standard board); 0 for a board whose packings the game does not know.
std::int64_t ArrangementCount(const BoardShape& board);
// Its different packings when symmetric forms count as one (2339 on the standard board).
std::int64_t DistinctPackingCount(const BoardShape& board);

// Where one board's record and list files live: the directory that holds the program.
struct HistoryFiles
{
    std::filesystem::path directory;
    // The operating system's files unless a test puts others in their place.
    FileSystem* system = nullptr;
    // How long a registration waits for another one over the same files to finish.
    std::chrono::milliseconds lockPatience{3000};
    // Whose history: which files, how long a record is, and which forms are duplicates.
    BoardShape board = kStandardBoard;

    FileSystem& fileSystem() const { return system != nullptr ? *system : SystemFiles(); }
    std::filesystem::path recordFile() const { return directory / RecordFileName(board); }
    std::filesystem::path listFile() const { return directory / ListFileName(board); }
    int recordSize() const { return RecordSize(board); }
    // The same files for another board.
    HistoryFiles forBoard(const BoardShape& shape) const
    {
        HistoryFiles files = *this;
        files.board = shape;
        return files;
    }
};

// What a registration did. Worded for the player by the Qt layer.
struct Registration
{
    enum class Outcome
    {
        New,       // stored as record `number`
        Duplicate, // record `number` holds the pattern in its `form`; nothing written
        Busy,      // another copy of the game kept the files locked for the whole patience
        Failed,    // `file` could not be opened, read or written; both files as they were
        OtherBoard // the pattern is of another board than the files'; nothing opened
    };
    Outcome outcome = Outcome::Failed;
    std::int64_t number = 0;
    PatternForm form = PatternForm::Same;
    std::filesystem::path file;

    static Registration New(std::int64_t n) { return {Outcome::New, n, PatternForm::Same, {}}; }
    static Registration Duplicate(std::int64_t n, PatternForm f)
    {
        return {Outcome::Duplicate, n, f, {}};
    }
    static Registration Busy() { return {Outcome::Busy, 0, PatternForm::Same, {}}; }
    static Registration Failed(std::filesystem::path f)
    {
        return {Outcome::Failed, 0, PatternForm::Same, std::move(f)};
    }
    static Registration OtherBoard() { return {Outcome::OtherBoard, 0, PatternForm::Same, {}}; }
    friend bool operator==(const Registration&, const Registration&) = default;
};

// Registers the pattern at the given OLE date, or names the stored pattern it duplicates. A
// pattern of another board than the files' is refused as OtherBoard, the files untouched.
Registration FileSave(const HistoryFiles& files, const Pattern& pattern, double now);

// Reads record n (1-based); false when the file cannot be opened, does not hold the record, or
// the record is damaged. Whether it holds the game's pieces is PatternHoldsThePieces.
bool FileGet(const HistoryFiles& files, std::int64_t n, Pattern& pattern);

// The whole registration dates of the list file, in file order; creates the file when missing.
// Silently gives what it could read.
std::vector<double> ReadListEntries(const HistoryFiles& files);
// Up to `count` dates from entry `first` + 1 on (`first` 0-based), fewer at the end of the file.
std::vector<double> ReadListEntries(const HistoryFiles& files, std::int64_t first,
                                    std::int64_t count);
// The number of registered patterns: whole records that have their entry, min(records, entries),
// the count registration numbers by. A record left without its entry by a crash, or an entry
// without its record, is not one. Creates a missing file as the history always has; 0 when a
// file cannot be read.
std::int64_t RegisteredCount(const HistoryFiles& files);

// The two labels of the history: `Label2` " 5" and `Label3` "( 20/ 9356)" for five entries on
// the standard board (each entry stands for its board's symmetric forms); the coverage never
// claims more arrangements than there are.
std::string CountText(std::int64_t entries);
std::string CoverageText(std::int64_t entries, const BoardShape& board = kStandardBoard);

} // namespace ostrivan
