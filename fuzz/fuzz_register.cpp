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

constexpr std::array<const char*, 4> s_duplicateSuffixes = {
    ")と同一です",
    ")の左右反転形と同一です",
    ")の180度回転形と同一です",
    ")の上下反転形と同一です",
};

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < kHeader) {
        return 0;
    }
    fuzz::EmptyScratch();
    const HistoryFiles files{fuzz::ScratchDirectory::path()};

    const Pattern board = ChooseBoard(data[0]);
    const std::uint64_t nowBits = fuzz::LittleEndian(data + 1, 8);
    const double now = std::bit_cast<double>(nowBits);
    const std::size_t rest = size - kHeader;
    const std::size_t recordBytes =
        static_cast<std::size_t>(fuzz::LittleEndian(data + 9, 2)) % (rest + 1);
    const std::vector<std::uint8_t> oldRecords = Bytes(data + kHeader, recordBytes);
    const std::vector<std::uint8_t> oldList =
        Bytes(data + kHeader + recordBytes, rest - recordBytes);
    fuzz::WriteFile(files.recordFile(), oldRecords.data(), oldRecords.size());
    fuzz::WriteFile(files.listFile(), oldList.data(), oldList.size());

    // What registration must answer: the first stored record equal to any of the four forms,
    // tried in their fixed order, or else a new record after the whole ones.
    const std::array<Pattern, 4> forms = {board, PatternMirrorLR(board), PatternRotate180(board),
                                          PatternMirrorUD(board)};
    const std::size_t whole = oldRecords.size() / kRecordSize;
    std::string expected =
        NumberText(static_cast<long long>(whole) + 1) + "番目の新しいパターンとして登録しました";
    bool duplicate = false;
    for (std::size_t i = 0; i < whole && !duplicate; ++i) {
        const std::uint8_t* stored = oldRecords.data() + i * kRecordSize;
        for (std::size_t f = 0; f < forms.size(); ++f) {
            if (std::equal(forms[f].begin(), forms[f].end(), stored)) {
                expected = "登録パターン(" + NumberText(static_cast<long long>(i) + 1) +
                           s_duplicateSuffixes[f];
                duplicate = true;
                break;
            }
        }
    }

    FUZZ_CHECK(FileSave(files, board, now) == expected);

    const std::vector<std::uint8_t> records = fuzz::ReadFile(files.recordFile());
    const std::vector<std::uint8_t> list = fuzz::ReadFile(files.listFile());
    if (duplicate) {
        FUZZ_CHECK(records == oldRecords);
        FUZZ_CHECK(list == oldList);
        return 0;
    }

    // Every earlier whole record and entry stays where it was; the new ones follow them, over
    // any fragment a broken write left at the end.
    std::vector<std::uint8_t> wantRecords(
        oldRecords.begin(), oldRecords.begin() + static_cast<std::ptrdiff_t>(whole * kRecordSize));
    wantRecords.insert(wantRecords.end(), board.begin(), board.end());
    const std::size_t entries = oldList.size() / kEntrySize;
    std::vector<std::uint8_t> wantList(
        oldList.begin(), oldList.begin() + static_cast<std::ptrdiff_t>(entries * kEntrySize));
    for (std::size_t i = 0; i < kEntrySize; ++i) {
        wantList.push_back(data[1 + i]);
    }
    FUZZ_CHECK(records == wantRecords);
    FUZZ_CHECK(list == wantList);

    Pattern readBack{};
    FUZZ_CHECK(FileGet(files, static_cast<std::int64_t>(whole) + 1, readBack));
    FUZZ_CHECK(readBack == board);
    const std::vector<double> dates = ReadListEntries(files);
    FUZZ_CHECK(dates.size() == entries + 1);
    FUZZ_CHECK(std::bit_cast<std::uint64_t>(dates.back()) == nowBits);

    // The same board again is now a duplicate of the record just written, whatever form it is.
    const Pattern again = forms[data[0] % forms.size()];
    const std::string second = FileSave(files, again, now);
    FUZZ_CHECK(second == "登録パターン(" + NumberText(static_cast<long long>(whole) + 1) +
                             s_duplicateSuffixes[data[0] % forms.size()]);
    FUZZ_CHECK(fuzz::ReadFile(files.recordFile()) == wantRecords);
    FUZZ_CHECK(fuzz::ReadFile(files.listFile()) == wantList);
    return 0;
}
