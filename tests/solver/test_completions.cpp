// Completions of a position, the registered ones among them, and the status line's text.
#include "TilingsFixture.h"

#include "history/StoredRecords.h"
#include "solver/RegistrationWatch.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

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

void WriteRecords(const std::filesystem::path& file, const std::vector<Pattern>& records,
                  const std::vector<std::uint8_t>& tail = {})
{
    std::vector<std::uint8_t> bytes;
    for (const Pattern& p : records)
        bytes.insert(bytes.end(), p.begin(), p.end());
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    WriteBytes(file, bytes);
}

RegisteredTilings ReadRegistered(const Tilings& tilings, const HistoryFiles& files)
{
    RegisteredTilings registered(tilings);
    ForEachStoredRecord(files, [&](const Pattern& p) { registered.mark(tilings, p); });
    return registered;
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
    Pattern garbage{};
    for (std::size_t k = 0; k < garbage.size(); ++k)
        garbage[k] = static_cast<std::uint8_t>(k * 37 + 11);
    Pattern renumbered = a;
    for (auto& v : renumbered)
        v = static_cast<std::uint8_t>(v % kPieceCount + 1);
    const auto recordFile = m_files.recordFile();

    struct Case
    {
        const char* name;
        std::function<void()> make;
        int registered;
    };
    const Case cases[] = {
        {"missing", [] {}, 0},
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
    EXPECT_FALSE(std::filesystem::exists(m_dir.path() / kListFileName));
}

TEST_F(RecordFile, AFileWithoutReadPermissionRegistersNothing)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root: file permissions do not stop root";
    WriteRecords(m_files.recordFile(), {m_tilings.pattern(1)});
    std::filesystem::permissions(m_files.recordFile(), std::filesystem::perms::none);
    EXPECT_EQ(ReadRegistered(m_tilings, m_files).count(), 0);
}

TEST_F(RecordFile, TheWatchReadsAgainOnlyWhenTheFileChanged)
{
    RegistrationWatch watch;
    EXPECT_EQ(watch.current(m_tilings, m_files).count(), 0);
    WriteRecords(m_files.recordFile(), {m_tilings.pattern(1)});
    EXPECT_EQ(watch.current(m_tilings, m_files).count(), 4);
    WriteRecords(m_files.recordFile(), {m_tilings.pattern(1), m_tilings.pattern(9000)});
    EXPECT_EQ(watch.current(m_tilings, m_files).count(), 8);
    std::filesystem::remove(m_files.recordFile());
    EXPECT_EQ(watch.current(m_tilings, m_files).count(), 0);
}

} // namespace
} // namespace ostrivan::test
