// The list reader and its lines: arbitrary bytes as the list file.
#include "FuzzSupport.h"

#include "history/OleDate.h"
#include "history/PatternFiles.h"
#include "support/HistoryListing.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

using namespace ostrivan;
using ostrivan::test::FileLst;
using ostrivan::test::HistoryListing;

namespace {

// Where on the time line an OLE date lies, in days: before the epoch the whole part counts back
// while the fraction runs forward, so -1.25 (29 December 1899, 06:00) is 0.75 days before it.
double Moment(double date)
{
    const double whole = std::trunc(date);
    return whole + std::fabs(date - whole);
}

// The date part of a line, as the history shows it, or the placeholder for what is no date.
std::string ExpectedDateText(double date)
{
    const std::optional<DateTimeParts> parts = OleDateToParts(date);
    if (!parts) {
        return "----/--/--  --:--:--";
    }
    FUZZ_CHECK(parts->year >= 100 && parts->year <= 9999);
    FUZZ_CHECK(parts->month >= 1 && parts->month <= 12);
    FUZZ_CHECK(parts->day >= 1 && parts->day <= 31);
    FUZZ_CHECK(parts->hour >= 0 && parts->hour <= 23);
    FUZZ_CHECK(parts->minute >= 0 && parts->minute <= 59);
    FUZZ_CHECK(parts->second >= 0 && parts->second <= 59);
    // The parts name the same moment, rounded to the second the line shows.
    FUZZ_CHECK(std::fabs(Moment(OleDateFromParts(*parts)) - Moment(date)) <= 0.5 / 86400.0 + 1e-9);
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d  %02d:%02d:%02d", parts->year, parts->month,
                  parts->day, parts->hour, parts->minute, parts->second);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::MemoryFolder folder;
    const HistoryFiles files{folder.path, &folder.disk};
    folder.disk.put(files.listFile(), {data, data + size});
    const std::size_t whole = size / kEntrySize;
    // A record for each entry, so that the list shows every one.
    folder.disk.put(files.recordFile(), std::vector<std::uint8_t>(whole * kRecordSize, 1));

    const std::vector<double> entries = ReadListEntries(files);
    FUZZ_CHECK(entries.size() == whole);
    for (std::size_t i = 0; i < whole; ++i) {
        const std::uint64_t bits = fuzz::LittleEndian(data + kEntrySize * i, kEntrySize);
        FUZZ_CHECK(std::bit_cast<std::uint64_t>(entries[i]) == bits);
    }

    const HistoryListing listing = FileLst(files);
    FUZZ_CHECK(listing.lines.size() == whole);
    for (std::size_t i = 0; i < whole; ++i) {
        const std::string expected = std::to_string(i + 1) + "   " + ExpectedDateText(entries[i]);
        FUZZ_CHECK(listing.lines[i] == expected);
    }
    const auto count = static_cast<long long>(whole);
    FUZZ_CHECK(listing.count == " " + std::to_string(count));
    FUZZ_CHECK(listing.coverage == "( " + std::to_string(std::min(4 * count, 9356LL)) + "/ 9356)");

    // Listing never changes the file.
    FUZZ_CHECK(folder.read(files.listFile()) == std::vector<std::uint8_t>(data, data + size));
    return 0;
}
