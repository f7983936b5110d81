#include "history/StoredRecords.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace ostrivan {

namespace {

constexpr std::int64_t kRecordsPerBlock = 1024;

} // namespace

void ForEachStoredRecord(const HistoryFiles& files,
                         const std::function<void(const Pattern&)>& visit)
{
    // Only a regular file opens, and a pipe or a device is never waited on.
    const std::unique_ptr<File> records =
        files.fileSystem().open(files.recordFile(), FileSystem::Mode::ReadOnly);
    if (!records)
        return;
    // No further than the file reached when it was opened.
    const std::int64_t whole = records->size().value_or(0) / kRecordSize;
    std::vector<unsigned char> block(
        static_cast<std::size_t>(std::min(whole, kRecordsPerBlock) * kRecordSize));
    for (std::int64_t done = 0; done < whole;) {
        const std::int64_t want = std::min(kRecordsPerBlock, whole - done);
        const std::optional<std::size_t> got = records->readAt(
            done * kRecordSize, block.data(), static_cast<std::size_t>(want * kRecordSize));
        if (!got)
            return;
        for (std::size_t i = 0; i + kRecordSize <= *got; i += kRecordSize) {
            Pattern record{};
            std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(i), record.size(),
                        record.begin());
            visit(record);
        }
        if (*got < static_cast<std::size_t>(want * kRecordSize))
            return;
        done += want;
    }
}

} // namespace ostrivan
