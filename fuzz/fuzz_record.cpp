// The record reader: arbitrary bytes as the record file, every record read back by position.
#include "FuzzSupport.h"
#include "PatternOracle.h"

#include "history/PatternFiles.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

using namespace ostrivan;

namespace {
// What a refused read must leave in the caller's buffer.
constexpr std::uint8_t kUntouched = 0xEE;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::MemoryFolder folder;
    const HistoryFiles files{folder.path, &folder.disk};
    folder.disk.put(files.recordFile(), {data, data + size});

    const auto whole = static_cast<std::int64_t>(size / kRecordSize);
    const auto readBack = [&files](std::int64_t n, Pattern& p) {
        p.fill(kUntouched);
        return FileGet(files, n, p);
    };

    for (std::int64_t n = 1; n <= whole + 1; ++n) {
        Pattern p{};
        const bool ok = readBack(n, p);
        const std::uint8_t* record = data + (n - 1) * kRecordSize;
        const bool expected = n <= whole && fuzz::CouldBeRegistered(record);
        FUZZ_CHECK(ok == expected);
        if (ok) {
            FUZZ_CHECK(std::equal(p.begin(), p.end(), record));
        } else {
            FUZZ_CHECK(
                std::all_of(p.begin(), p.end(), [](std::uint8_t b) { return b == kUntouched; }));
        }
    }

    // Numbers no list line can give, but that must still answer false rather than read elsewhere.
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    for (const std::int64_t n :
         {std::int64_t{0}, std::int64_t{-1}, std::numeric_limits<std::int64_t>::min(), kMax,
          kMax / kRecordSize, kMax / kRecordSize + 1, kMax / kRecordSize + 2, whole + 2}) {
        Pattern p{};
        FUZZ_CHECK(!readBack(n, p));
    }

    // Reading never changes the file.
    FUZZ_CHECK(folder.read(files.recordFile()) == std::vector<std::uint8_t>(data, data + size));
    return 0;
}
