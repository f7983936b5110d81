// Completions of a position and the registered ones among them.
#include "TilingsFixture.h"

#include "history/StoredRecords.h"
#include "solver/RegistrationWatch.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

namespace ostrivan::test {
namespace {

// What a completion is, checked tiling by tiling.
std::vector<TilingIndex> ScanForCompletions(const Tilings& tilings, const Position& position)
{
    std::vector<TilingIndex> found;
    for (std::size_t i = 0; i < tilings.size(); ++i) {
        const Pattern pattern = tilings.pattern(i);
        bool keeps = true;
        for (int n = 1; n <= kPieceCount; ++n) {
            const CellMask placed = position[static_cast<std::size_t>(n - 1)];
            if (placed != 0 && CellsHolding(pattern, n) != placed)
                keeps = false;
        }
        if (keeps)
            found.push_back(static_cast<TilingIndex>(i));
    }
    return found;
}

class KeptPieces : public ::testing::TestWithParam<int>
{
};

TEST_P(KeptPieces, TheTilingIsAmongItsCompletionsAndEachKeepsTheKeptCells)
{
    const Tilings& tilings = AllTilings();
    std::mt19937 random(1234u + static_cast<unsigned>(GetParam()));
    for (int round = 0; round < 20; ++round) {
        const std::size_t tiling = random() % tilings.size();
        const std::vector<int> kept = RandomPieces(random, GetParam());
        const Position position = Keeping(tilings, tiling, kept);
        const std::vector<TilingIndex> completions = Completions(tilings, position);
        EXPECT_TRUE(std::binary_search(completions.begin(), completions.end(), tiling));
        EXPECT_EQ(completions, ScanForCompletions(tilings, position));
        if (GetParam() == 12) {
            EXPECT_EQ(completions.size(), 1u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kept, KeptPieces, ::testing::Values(0, 3, 6, 12));

TEST(Completions, NoneWhenPlacedCellsAreNoPlaceOfThePieceOrLeaveAHole)
{
    const Tilings& tilings = AllTilings();
    // The cross with its centre in cell (2, 2) cuts the corner cell off.
    Position corner{};
    corner[0] = CellBit(2, 1) | CellBit(1, 2) | CellBit(2, 2) | CellBit(3, 2) | CellBit(2, 3);
    // Five cells in a row are no place of the cross.
    Position row{};
    for (int c = 1; c <= 5; ++c)
        row[0] |= CellBit(c, 1);
    for (const Position& position : {corner, row}) {
        EXPECT_TRUE(Completions(tilings, position).empty());
        EXPECT_EQ(CountCompletions(tilings, RegisteredTilings(tilings), position),
                  (CompletionCount{0, 0}));
    }
}

// ---------------------------------------------------------------------------------------------
// Registered tilings from the record file

// The record file, and a list file with an entry for each whole record unless `entries` says
// how many.
void WriteRecords(const std::filesystem::path& file, const std::vector<Pattern>& records,
                  const std::vector<std::uint8_t>& tail = {}, int entries = -1)
{
    std::vector<std::uint8_t> bytes;
    for (const Pattern& p : records)
        bytes.insert(bytes.end(), p.begin(), p.end());
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    WriteBytes(file, bytes);
    const std::size_t dates = entries < 0 ? records.size() : static_cast<std::size_t>(entries);
    WriteBytes(file.parent_path() / kListFileName, std::vector<std::uint8_t>(8 * dates, 0x40));
}

// Bytes of no packing at all.
Pattern Garbage()
{
    Pattern garbage{};
    for (std::size_t k = 0; k < garbage.size(); ++k)
        garbage[k] = static_cast<std::uint8_t>(k * 37 + 11);
    return garbage;
}

// Every piece's cells still five connected cells, but under another piece's number.
Pattern Renumbered(Pattern pattern)
{
    for (auto& v : pattern)
        v = static_cast<std::uint8_t>(v % kPieceCount + 1);
    return pattern;
}

RegisteredTilings ReadRegistered(const Tilings& tilings, const HistoryFiles& files)
{
    return *ReadRegisteredTilings(tilings, files);
}

class RecordFile : public ::testing::Test
{
protected:
    TempDir m_dir;
    HistoryFiles m_files{m_dir.path()};
    const Tilings& m_tilings = AllTilings();
};

TEST_F(RecordFile, ASolutionAndItsMirrorRegisterTheFourFormsOnce)
{
    const Pattern solution = m_tilings.pattern(100);
    WriteRecords(m_files.recordFile(), {solution, PatternMirrorLR(solution)});
    const RegisteredTilings registered = ReadRegistered(m_tilings, m_files);
    EXPECT_EQ(registered.count(), 4);
    for (const Pattern& form : {solution, PatternMirrorLR(solution), PatternRotate180(solution),
                                PatternMirrorUD(solution)})
        EXPECT_TRUE(registered.contains(*m_tilings.find(form)));

    EXPECT_EQ(CountCompletions(m_tilings, registered, Position{}), (CompletionCount{9356, 9352}));
    // Keeping six pieces of the solution: of its completions, those that are one of the
    // solution's forms are registered.
    const Position position = Keeping(m_tilings, 100, {1, 3, 5, 7, 9, 11});
    const std::vector<TilingIndex> completions = Completions(m_tilings, position);
    int registeredForms = 0;
    for (const TilingIndex i : completions) {
        const Pattern p = m_tilings.pattern(i);
        if (p == solution || p == PatternMirrorLR(solution) || p == PatternRotate180(solution) ||
            p == PatternMirrorUD(solution))
            ++registeredForms;
    }
    EXPECT_GE(registeredForms, 1);
    const CompletionCount count = CountCompletions(m_tilings, registered, position);
    EXPECT_EQ(count.total, static_cast<int>(completions.size()));
    EXPECT_EQ(count.unregistered, count.total - registeredForms);
}

// A history file that is damaged, unreadable or no file at all still gives counts: whatever
// cannot be read as a record of a tiling counts as not registered.
TEST_F(RecordFile, BrokenOrUnreadableFilesRegisterOnlyWhatTheyHoldWhole)
{
    const Pattern a = m_tilings.pattern(7);
    const Pattern b = m_tilings.pattern(5000);
    const Pattern garbage = Garbage();
    const Pattern renumbered = Renumbered(a);
    const auto recordFile = m_files.recordFile();

    struct Case
    {
        const char* name;
        std::function<void()> make;
        int registered;
    };
    const Case cases[] = {
        {"missing", [&] { std::filesystem::remove(m_files.listFile()); }, 0},
        {"empty", [&] { WriteRecords(recordFile, {}); }, 0},
        {"garbage between whole records",
         [&] {
             WriteRecords(recordFile, {a, garbage, renumbered, b});
         },
         8},
        {"a trailing fragment",
         [&] {
             WriteRecords(recordFile, {a}, {1, 2, 3, 4, 5});
         },
         4},
        {"shorter than a record",
         [&] {
             WriteRecords(recordFile, {}, {1, 2, 3});
         },
         0},
        {"a directory", [&] { std::filesystem::create_directory(recordFile); }, 0},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(recordFile.c_str(), 0600), 0); }, 0},
        {"a dangling link",
         [&] { std::filesystem::create_symlink(m_dir.path() / "nowhere", recordFile); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(recordFile);
        c.make();
        const RegisteredTilings registered = ReadRegistered(m_tilings, m_files);
        EXPECT_EQ(registered.count(), c.registered);
        EXPECT_EQ(CountCompletions(m_tilings, registered, Position{}),
                  (CompletionCount{9356, 9356 - c.registered}));
    }
}

// With the board's tilings at hand the distinct patterns are counted from the tilings found, and
// without them by checking each record's pieces: both count the same, a packing and its mirror
// once, and nothing for a record that is no packing of the pieces.
TEST_F(RecordFile, DistinctPatternsCountTheSameWithTheTilingsOrWithout)
{
    const Pattern a = m_tilings.pattern(7);
    const Pattern b = m_tilings.pattern(5000);
    WriteRecords(m_files.recordFile(), {a, PatternMirrorLR(a), Garbage(), Renumbered(a), b});

    const std::optional<RegisteredRecords> known = ReadRegisteredRecords(&m_tilings, m_files);
    const std::optional<RegisteredRecords> unknown = ReadRegisteredRecords(nullptr, m_files);
    ASSERT_TRUE(known && unknown);
    EXPECT_EQ(known->summary, (RegisteredSummary{5, 2}));
    EXPECT_EQ(unknown->summary, known->summary);
    EXPECT_EQ(DistinctPatternCount(m_files), 2);
    EXPECT_EQ(known->tilings.count(), 8);
}

// Registered is what registration counts as stored: a record left without its entry by a crash
// between the two writes is not, nor is an entry without its record.
TEST_F(RecordFile, OnlyRecordsWithTheirEntriesAreRegistered)
{
    const Pattern a = m_tilings.pattern(7);
    const Pattern b = m_tilings.pattern(5000);
    WriteRecords(m_files.recordFile(), {a, b}, {}, 1);
    EXPECT_EQ(ReadRegistered(m_tilings, m_files).count(), 4);
    WriteRecords(m_files.recordFile(), {a}, {}, 2);
    EXPECT_EQ(ReadRegistered(m_tilings, m_files).count(), 4);
    WriteRecords(m_files.recordFile(), {a, b}, {}, 0);
    EXPECT_EQ(ReadRegistered(m_tilings, m_files).count(), 0);
    // Reading never makes a missing list file.
    std::filesystem::remove(m_files.listFile());
    EXPECT_EQ(ReadRegistered(m_tilings, m_files).count(), 0);
    EXPECT_FALSE(std::filesystem::exists(m_files.listFile()));
}

TEST_F(RecordFile, AFileWithoutReadPermissionRegistersNothing)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root: file permissions do not stop root";
    WriteRecords(m_files.recordFile(), {m_tilings.pattern(1)});
    std::filesystem::permissions(m_files.recordFile(), std::filesystem::perms::none);
    EXPECT_EQ(ReadRegistered(m_tilings, m_files).count(), 0);
}

// The watch as the status line and the hint use it: nothing while it reads, then the count.
class Watch : public RecordFile
{
protected:
    // What the watch has for the files as they are now, once it has read them.
    int registered()
    {
        std::shared_ptr<const RegisteredTilings> now = m_watch.current(m_shared);
        for (int tries = 0; !now && tries < 2000; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            now = m_watch.current(m_shared);
        }
        return now ? now->count() : -1;
    }
    // Puts new bytes in the place of the record file with the length and modification time of
    // the old one, as a copy with preserved times would.
    void replaceKeepingSizeAndTime(const std::vector<Pattern>& records)
    {
        const auto file = m_files.recordFile();
        const auto when = std::filesystem::last_write_time(file);
        const auto fresh = m_dir.path() / "fresh";
        std::vector<std::uint8_t> bytes;
        for (const Pattern& p : records)
            bytes.insert(bytes.end(), p.begin(), p.end());
        WriteBytes(fresh, bytes);
        std::filesystem::last_write_time(fresh, when);
        std::filesystem::rename(fresh, file);
    }

    std::shared_ptr<const Tilings> m_shared{std::shared_ptr<const Tilings>{}, &AllTilings()};
    std::atomic<int> m_scans{0};
    RegistrationWatch m_watch{m_files, [this] { ++m_scans; }};
};

TEST_F(Watch, ReadsAgainOnlyWhenTheFilesChanged)
{
    EXPECT_EQ(m_watch.current(nullptr), nullptr);
    EXPECT_EQ(registered(), 0);
    WriteRecords(m_files.recordFile(), {m_tilings.pattern(1)});
    EXPECT_EQ(registered(), 4);
    const int scans = m_scans;
    const std::shared_ptr<const RegisteredTilings> known = m_watch.current(m_shared);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(m_watch.current(m_shared), known);
    EXPECT_EQ(m_scans, scans);
    WriteRecords(m_files.recordFile(), {m_tilings.pattern(1), m_tilings.pattern(9000)});
    EXPECT_EQ(registered(), 8);
    // The list file counts as much as the records.
    WriteRecords(m_files.recordFile(), {m_tilings.pattern(1), m_tilings.pattern(9000)}, {}, 1);
    EXPECT_EQ(registered(), 4);
    std::filesystem::remove(m_files.recordFile());
    EXPECT_EQ(registered(), 0);
}

TEST_F(Watch, SeesAFileReplacedByOneOfTheSameLengthAndTime)
{
    WriteRecords(m_files.recordFile(), {m_tilings.pattern(1), m_tilings.pattern(2)});
    EXPECT_EQ(registered(), 8);
    // The same length and time, other records: only the inode and change time differ.
    const Pattern other = m_tilings.pattern(3000);
    replaceKeepingSizeAndTime({other, other});
    EXPECT_EQ(registered(), 4);
}

// The gallery asks before the tilings are known: it gets the records' number and the distinct
// patterns, and the scan the tilings then ask for answers both.
TEST_F(Watch, CountsRecordsAndPatternsWithoutTheTilings)
{
    const Pattern a = m_tilings.pattern(1);
    WriteRecords(m_files.recordFile(), {a, PatternMirrorLR(a), m_tilings.pattern(9000)});
    std::optional<RegisteredSummary> summary = m_watch.summary();
    for (int tries = 0; !summary && tries < 2000; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        summary = m_watch.summary();
    }
    ASSERT_TRUE(summary.has_value());
    EXPECT_EQ(*summary, (RegisteredSummary{3, 2}));
    EXPECT_EQ(m_watch.current(nullptr), nullptr);

    EXPECT_EQ(registered(), 8);
    const int scans = m_scans;
    EXPECT_EQ(m_watch.summary(), (RegisteredSummary{3, 2}));
    EXPECT_EQ(m_scans, scans) << "the tilings' scan counted the records too";
}

std::size_t ThreadsOfTheProcess()
{
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

// A window's watch is made long before its records are asked for: until then it runs nothing.
TEST_F(Watch, MakesItsThreadOnlyWhenFirstAsked)
{
    WriteRecords(m_files.recordFile(), {m_tilings.pattern(1)});
    const std::size_t before = ThreadsOfTheProcess();
    std::atomic<int> scans{0};
    std::optional<RegistrationWatch> watch(std::in_place, m_files, [&scans] { ++scans; });
    EXPECT_EQ(ThreadsOfTheProcess(), before);
    EXPECT_EQ(watch->current(nullptr), nullptr);
    EXPECT_EQ(ThreadsOfTheProcess(), before) << "no tilings, nothing to read";
    EXPECT_EQ(watch->current(m_shared), nullptr);
    EXPECT_EQ(ThreadsOfTheProcess(), before + 1);
    for (int tries = 0; scans == 0 && tries < 2000; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_NE(watch->current(m_shared), nullptr);
    EXPECT_EQ(watch->current(m_shared)->count(), 4);
    watch.reset();
    EXPECT_EQ(ThreadsOfTheProcess(), before);
}

// Requests faster than the scans: the last one is what the watch ends up with.
TEST_F(Watch, ANewerScanReplacesAnOlderOne)
{
    for (int k = 1; k <= 50; ++k) {
        std::vector<Pattern> records;
        for (int i = 0; i < k; ++i)
            records.push_back(m_tilings.pattern(static_cast<std::size_t>(i)));
        WriteRecords(m_files.recordFile(), records);
        m_watch.current(m_shared);
    }
    const int last = registered();
    ASSERT_GT(last, 0);
    EXPECT_EQ(last, ReadRegistered(m_tilings, m_files).count());
    EXPECT_LE(m_scans, 50);
}

} // namespace
} // namespace ostrivan::test
