#pragma once

#include "files/FileSystem.h"
#include "history/Pattern.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ostrivan {

inline constexpr const char* kRecordFileName = "Ostrivan.rec";
inline constexpr const char* kListFileName = "Ostrivan.lst";
inline constexpr int kRecordSize = 60;
inline constexpr int kEntrySize = 8;
inline constexpr int kArrangements = 9356;

// Where the record and list files live: the directory that holds the program.
struct HistoryFiles
{
    std::filesystem::path directory;
    // The operating system's files unless a test puts others in their place.
    FileSystem* system = nullptr;
    // How long a registration waits for another one over the same files to finish.
    std::chrono::milliseconds lockPatience{3000};

    FileSystem& fileSystem() const { return system != nullptr ? *system : SystemFiles(); }
    std::filesystem::path recordFile() const { return directory / kRecordFileName; }
    std::filesystem::path listFile() const { return directory / kListFileName; }
};

// Registers the pattern at the given OLE date, or names the stored pattern it duplicates.
// Answers the text of the message box to show.
std::string FileSave(const HistoryFiles& files, const Pattern& pattern, double now);

// Reads record n (1-based); false when the file cannot be opened, does not hold the record, or
// the record is damaged.
bool FileGet(const HistoryFiles& files, std::int64_t n, Pattern& pattern);

// The whole registration dates of the list file, in file order; creates the file when missing.
// Silently gives what it could read.
std::vector<double> ReadListEntries(const HistoryFiles& files);
// Up to `count` dates from entry `first` + 1 on (`first` 0-based), fewer at the end of the file.
std::vector<double> ReadListEntries(const HistoryFiles& files, std::int64_t first,
                                    std::int64_t count);
// The number of whole entries in the list file; creates the file when missing, 0 when it
// cannot be read.
std::int64_t ListEntryCount(const HistoryFiles& files);

// The two labels of the history: `Label2` " 5" and `Label3` "( 20/ 9356)" for five entries.
std::string CountText(std::int64_t entries);
std::string CoverageText(std::int64_t entries);

// The message texts of registration.
namespace messages {
inline constexpr const char* kFileCantOpen = "File Can't Open :";
// Another copy of the game kept the files locked for longer than a registration waits.
inline constexpr const char* kRegistrationBusy =
    "ほかのプログラムが登録中です。しばらくしてからもう一度登録してください";
} // namespace messages

} // namespace ostrivan
