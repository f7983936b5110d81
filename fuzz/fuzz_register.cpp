// Registration over arbitrary existing files. The input chooses the board (one solution in any
// numbering and any of its four forms), the registration time, and the contents of the record
// and list files already there.
#include "FuzzSupport.h"

#include "history/OleDate.h"
#include "history/PatternFiles.h"
#include "history/SolutionFixture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace ostrivan;

namespace {

constexpr std::size_t kHeader = 11;

Pattern ChooseBoard(std::uint8_t selector)
{
    const Pattern base = test::Renumbered(test::Solution(), selector % 12);
    switch (selector / 12 % 4) {
    case 1:
        return PatternMirrorLR(base);
    case 2:
        return PatternRotate180(base);
    case 3:
        return PatternMirrorUD(base);
    default:
        return base;
    }
}

std::vector<std::uint8_t> Bytes(const std::uint8_t* begin, std::size_t size)
{
    return {begin, begin + size};
}

// `old` with `put` written at `offset`, growing it as far as needed.
std::vector<std::uint8_t> Overwritten(std::vector<std::uint8_t> old, std::size_t offset,
                                      const std::vector<std::uint8_t>& put)
{
    if (old.size() < offset + put.size()) {
        old.resize(offset + put.size());
    }
    std::copy(put.begin(), put.end(), old.begin() + static_cast<std::ptrdiff_t>(offset));
    return old;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < kHeader) {
        return 0;
    }
    fuzz::MemoryFolder folder;
    const HistoryFiles files{folder.path, &folder.disk};

    const Pattern board = ChooseBoard(data[0]);
    const std::uint64_t nowBits = fuzz::LittleEndian(data + 1, 8);
    const double now = std::bit_cast<double>(nowBits);
    const std::size_t rest = size - kHeader;
    const std::size_t recordBytes =
        static_cast<std::size_t>(fuzz::LittleEndian(data + 9, 2)) % (rest + 1);
    const std::vector<std::uint8_t> oldRecords = Bytes(data + kHeader, recordBytes);
    const std::vector<std::uint8_t> oldList =
        Bytes(data + kHeader + recordBytes, rest - recordBytes);
    folder.disk.put(files.recordFile(), oldRecords);
    folder.disk.put(files.listFile(), oldList);

    // What registration must answer: the first stored record equal to any of the four forms,
    // tried in their fixed order, or else a new record after the last one that has its entry.
    const std::array<Pattern, 4> forms = {board, PatternMirrorLR(board), PatternRotate180(board),
                                          PatternMirrorUD(board)};
    const std::size_t whole =
        std::min(oldRecords.size() / kRecordSize, oldList.size() / kEntrySize);
    Registration expected = Registration::New(static_cast<std::int64_t>(whole) + 1);
    bool duplicate = false;
    for (std::size_t i = 0; i < whole && !duplicate; ++i) {
        const std::uint8_t* stored = oldRecords.data() + i * kRecordSize;
        for (std::size_t f = 0; f < forms.size(); ++f) {
            if (std::equal(forms[f].begin(), forms[f].end(), stored)) {
                expected = Registration::Duplicate(static_cast<std::int64_t>(i) + 1,
                                                   static_cast<PatternForm>(f));
                duplicate = true;
                break;
            }
        }
    }

    FUZZ_CHECK(FileSave(files, board, now) == expected);

    const std::vector<std::uint8_t> records = folder.read(files.recordFile());
    const std::vector<std::uint8_t> list = folder.read(files.listFile());
    if (duplicate) {
        FUZZ_CHECK(records == oldRecords);
        FUZZ_CHECK(list == oldList);
        return 0;
    }

    // Every earlier record with its entry stays where it was; the new pair follows them, over
    // a fragment, or a record or entry that lost its partner; anything further on stays.
    std::vector<std::uint8_t> wantRecords =
        Overwritten(oldRecords, whole * kRecordSize, {board.begin(), board.end()});
    std::vector<std::uint8_t> wantList =
        Overwritten(oldList, whole * kEntrySize, Bytes(data + 1, kEntrySize));
    const std::size_t entries = wantList.size() / kEntrySize;
    FUZZ_CHECK(records == wantRecords);
    FUZZ_CHECK(list == wantList);

    Pattern readBack{};
    FUZZ_CHECK(FileGet(files, static_cast<std::int64_t>(whole) + 1, readBack));
    FUZZ_CHECK(readBack == board);
    const std::vector<double> dates = ReadListEntries(files);
    FUZZ_CHECK(dates.size() == entries);
    FUZZ_CHECK(std::bit_cast<std::uint64_t>(dates[whole]) == nowBits);

    // The same board again is now a duplicate of the record just written, whatever form it is.
    const Pattern again = forms[data[0] % forms.size()];
    FUZZ_CHECK(FileSave(files, again, now) ==
               Registration::Duplicate(static_cast<std::int64_t>(whole) + 1,
                                       static_cast<PatternForm>(data[0] % forms.size())));
    FUZZ_CHECK(folder.read(files.recordFile()) == wantRecords);
    FUZZ_CHECK(folder.read(files.listFile()) == wantList);
    return 0;
}
