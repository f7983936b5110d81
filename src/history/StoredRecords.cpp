#include "history/StoredRecords.h"

#include "history/FileHandle.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace ostrivan {

namespace {

constexpr std::size_t kRecordsPerBlock = 1024;

} // namespace

void ForEachStoredRecord(const HistoryFiles& files,
                         const std::function<void(const Pattern&)>& visit)
{
    const std::filesystem::path path = files.recordFile();
    // Opening a pipe or a device to read could wait for ever.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return;
    const FileHandle records(path, FileHandle::Mode::ReadOnly);
    if (!records.isOpen())
        return;
    std::vector<unsigned char> block(kRecordsPerBlock * kRecordSize);
    std::int64_t offset = 0;
    for (;;) {
        const std::optional<std::size_t> got = records.readAt(offset, block.data(), block.size());
        if (!got)
            return;
        for (std::size_t i = 0; i + kRecordSize <= *got; i += kRecordSize) {
            Pattern record{};
            std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(i), record.size(),
                        record.begin());
            visit(record);
        }
        if (*got < block.size())
            return;
        offset += static_cast<std::int64_t>(*got);
    }
}

} // namespace ostrivan
