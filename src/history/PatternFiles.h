#pragma once

#include "history/Pattern.h"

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

struct HistoryListing
{
    std::vector<std::string> lines; // "N   YYYY/MM/DD  hh:mm:ss"
    std::string count;              // `Label2`: " 5"
    std::string coverage;           // `Label3`: "( 20/ 9356)"
};
HistoryListing FileLst(const HistoryFiles& files);

// The message texts of registration.
namespace messages {
inline constexpr const char* kFileCantOpen = "File Can't Open :";
inline constexpr const char* kRecordGetError = "Record Data Get Error!";
inline constexpr const char* kIncomplete = "未完成です";
inline constexpr const char* kCompleteQuestion = "完成です。ﾊﾟﾀｰﾝを登録しますか？";
} // namespace messages

} // namespace ostrivan
