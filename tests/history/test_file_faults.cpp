// Registration and the history reads when the record or list file cannot be had: the name taken
// by a directory, a data directory that is a regular file, a read-only directory, a full disk.
// Each fault must end in the message (registration) or the silent failure (reads) the game
// gives, and must lose nothing: every earlier record stays readable at its place, in step with
// its date, and registration carries on where it left off once the fault is gone.
#include "history/OleDate.h"
#include "history/PatternFiles.h"
#include "history/SolutionFixture.h"
#include "support/TempDir.h"
#include "support/TinyDisk.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ostrivan {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const std::string s_newSuffix = "番目の新しいパターンとして登録しました";

// The k-th board registered in these tests: never one of the four forms of another (the base
// solution, shift 0, is kept for the board that meets the fault).
Pattern Board(int k)
{
    return test::Renumbered(test::Solution(), 1 + (k - 1) % 11);
}

double DateOf(int k)
{
    return 40000.0 + k / 100.0;
}

std::string CantOpen(const fs::path& file)
{
    return std::string(messages::kFileCantOpen) + file.string();
}

class HistoryFaultTest : public ::testing::Test
{
protected:
    fs::path dataDir() const { return m_tmp.path() / "game"; }
    HistoryFiles files() const { return HistoryFiles{dataDir()}; }
    fs::path rec() const { return files().recordFile(); }
    fs::path lst() const { return files().listFile(); }

    void SetUp() override { fs::create_directories(dataDir()); }

    // k registrations the normal way, each checked.
    void registerBoards(int k)
    {
        for (int i = 1; i <= k; ++i) {
            ASSERT_EQ(FileSave(files(), Board(i), DateOf(i)), NumberText(i) + s_newSuffix);
        }
    }

    // Records 1..k read back at their places with their dates, the list holding exactly k.
    void expectEarlierRecords(int k, const std::string& when)
    {
        SCOPED_TRACE(when);
        for (int i = 1; i <= k; ++i) {
            Pattern p{};
            ASSERT_TRUE(FileGet(files(), i, p)) << "record " << i;
            EXPECT_EQ(p, Board(i)) << "record " << i;
        }
        Pattern beyond{};
        EXPECT_FALSE(FileGet(files(), k + 1, beyond));
        const std::vector<double> dates = ReadListEntries(files());
        ASSERT_EQ(dates.size(), static_cast<std::size_t>(k));
        for (int i = 1; i <= k; ++i) {
            EXPECT_EQ(dates[static_cast<std::size_t>(i - 1)], DateOf(i)) << "entry " << i;
        }
    }

    // With the fault gone, the board that met it is registered as the next one, in step.
    void expectRegistrationCarriesOn(int k)
    {
        EXPECT_EQ(FileSave(files(), test::Solution(), DateOf(k + 1)),
                  NumberText(k + 1) + s_newSuffix);
        EXPECT_EQ(fs::file_size(rec()), 60u * static_cast<std::uintmax_t>(k + 1));
        EXPECT_EQ(fs::file_size(lst()), 8u * static_cast<std::uintmax_t>(k + 1));
        Pattern p{};
        ASSERT_TRUE(FileGet(files(), k + 1, p));
        EXPECT_EQ(p, test::Solution());
        EXPECT_EQ(ReadListEntries(files()).back(), DateOf(k + 1));
    }

    test::TempDir m_tmp;
};

// A fault made in the data directory and taken away again.
struct DirectoryFault
{
    const char* name;
    int earlier;           // registrations made before the fault
    bool needsPermissions; // root is not stopped by this one
    bool blamesList;       // the message names the list file rather than the record file
    bool recordsReadable;  // records 1..earlier still read back while the fault stands
    bool listReadable;     // and the history still lists their dates
    std::function<void(const fs::path& dir)> make;
    std::function<void(const fs::path& dir)> undo;
};

std::ostream& operator<<(std::ostream& os, const DirectoryFault& f)
{
    return os << f.name;
}

void Aside(const fs::path& file)
{
    fs::rename(file, fs::path(file) += ".aside");
}

void Back(const fs::path& file)
{
    fs::rename(fs::path(file) += ".aside", file);
}

void ReadOnly(const fs::path& dir)
{
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
}

void Writable(const fs::path& dir)
{
    fs::permissions(dir, fs::perms::owner_all);
}

const DirectoryFault s_directoryFaults[] = {
    {"RecordNameTakenByADirectory", 3, false, false, false, true,
     [](const fs::path& dir) {
         Aside(dir / kRecordFileName);
         fs::create_directory(dir / kRecordFileName);
     },
     [](const fs::path& dir) {
         fs::remove(dir / kRecordFileName);
         Back(dir / kRecordFileName);
     }},
    {"ListNameTakenByADirectory", 3, false, true, true, false,
     [](const fs::path& dir) {
         Aside(dir / kListFileName);
         fs::create_directory(dir / kListFileName);
     },
     [](const fs::path& dir) {
         fs::remove(dir / kListFileName);
         Back(dir / kListFileName);
     }},
    {"DataDirectoryIsARegularFile", 3, false, false, false, false,
     [](const fs::path& dir) {
         Aside(dir);
         test::WriteBytes(dir, Bytes{'x'});
     },
     [](const fs::path& dir) {
         fs::remove(dir);
         Back(dir);
     }},
    {"ReadOnlyDirectoryWithoutFiles", 0, true, false, false, true,
     [](const fs::path& dir) { ReadOnly(dir); }, [](const fs::path& dir) { Writable(dir); }},
    {"ReadOnlyDirectoryWithoutListFile", 3, true, true, true, false,
     [](const fs::path& dir) {
         Aside(dir / kListFileName);
         ReadOnly(dir);
     },
     [](const fs::path& dir) {
         Writable(dir);
         Back(dir / kListFileName);
     }},
};

class HistoryDirectoryFault : public HistoryFaultTest,
                              public ::testing::WithParamInterface<DirectoryFault>
{
};

TEST_P(HistoryDirectoryFault, IsReportedAndLosesNothing)
{
    const DirectoryFault& fault = GetParam();
    if (fault.needsPermissions && ::geteuid() == 0) {
        GTEST_SKIP() << "running as root: directory permissions do not stop root (the directory "
                        "and regular-file variants cover root)";
    }
    registerBoards(fault.earlier);
    fault.make(dataDir());
    // Whatever sits at the two paths now, byte for byte, or nothing.
    const bool recIsFile = fs::is_regular_file(rec());
    const bool lstIsFile = fs::is_regular_file(lst());
    const Bytes recBefore = recIsFile ? test::ReadBytes(rec()) : Bytes{};
    const Bytes lstBefore = lstIsFile ? test::ReadBytes(lst()) : Bytes{};

    EXPECT_EQ(FileSave(files(), test::Solution(), DateOf(99)),
              CantOpen(fault.blamesList ? lst() : rec()));
    EXPECT_EQ(fs::is_regular_file(rec()), recIsFile);
    EXPECT_EQ(fs::is_regular_file(lst()), lstIsFile);
    if (recIsFile) {
        EXPECT_EQ(test::ReadBytes(rec()), recBefore);
    }
    if (lstIsFile) {
        EXPECT_EQ(test::ReadBytes(lst()), lstBefore);
    }

    // The reads fail as they do, silently for the list, and change nothing either.
    Pattern p{};
    EXPECT_EQ(FileGet(files(), 1, p), fault.recordsReadable && fault.earlier > 0);
    const HistoryListing listing = FileLst(files());
    const int listed = fault.listReadable ? fault.earlier : 0;
    EXPECT_EQ(listing.lines.size(), static_cast<std::size_t>(listed));
    EXPECT_EQ(listing.count, NumberText(listed));
    EXPECT_EQ(listing.coverage, "(" + NumberText(4 * listed) + "/ 9356)");
    if (recIsFile) {
        EXPECT_EQ(test::ReadBytes(rec()), recBefore);
    }
    if (lstIsFile) {
        EXPECT_EQ(test::ReadBytes(lst()), lstBefore);
    }

    fault.undo(dataDir());
    expectEarlierRecords(fault.earlier, "after the fault");
    expectRegistrationCarriesOn(fault.earlier);
}

INSTANTIATE_TEST_SUITE_P(Faults, HistoryDirectoryFault, ::testing::ValuesIn(s_directoryFaults),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(HistoryFaultTest, ReadOnlyDirectoryStillTakesRegistrationsIntoExistingFiles)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root: directory permissions do not stop root";
    }
    registerBoards(2);
    ReadOnly(dataDir());
    // Only creating a file needs the directory; both files are there, so nothing fails.
    EXPECT_EQ(FileSave(files(), test::Solution(), DateOf(3)), NumberText(3) + s_newSuffix);
    Writable(dataDir());
    Pattern p{};
    ASSERT_TRUE(FileGet(files(), 3, p));
    EXPECT_EQ(p, test::Solution());
    EXPECT_EQ(ReadListEntries(files()).size(), 3u);
}

// A full disk. tmpfs hands out whole 4096-byte pages, so a file whose length is a multiple of
// 4096 has no room left at all, and any other one the rest of its last page.
struct FullDisk
{
    const char* name;
    int earlier;
    bool blamesList;
};

std::ostream& operator<<(std::ostream& os, const FullDisk& f)
{
    return os << f.name;
}

const FullDisk s_fullDisks[] = {
    // No file yet: both are created, but not a byte can be written.
    {"BeforeTheFirstRegistration", 0, false},
    // 1024 records are 61440 bytes, exactly 15 pages, and 1024 entries exactly 2.
    {"AtTheRecordFile", 1024, false},
    // 512 records end half way into a page; 512 entries fill exactly one. The record is
    // written and must be taken back when its date cannot follow.
    {"AtTheListFile", 512, true},
};

class HistoryFullDisk : public HistoryFaultTest, public ::testing::WithParamInterface<FullDisk>
{
protected:
    void SetUp() override
    {
        std::string whyNot;
        m_disk = test::TinyDisk::Mount(dataDir(), 256 * 1024, whyNot);
        if (!m_disk) {
            GTEST_SKIP() << "no full disk to test with: " << whyNot;
        }
    }
    void TearDown() override { m_disk.reset(); }

    // Many records at once, as registration would have written them one by one.
    void storeBoards(int k)
    {
        Bytes r;
        Bytes l;
        for (int i = 1; i <= k; ++i) {
            const Pattern p = Board(i);
            r.insert(r.end(), p.begin(), p.end());
            const double d = DateOf(i);
            const auto bits = std::bit_cast<std::uint64_t>(d);
            for (int b = 0; b < 8; ++b)
                l.push_back(static_cast<std::uint8_t>(bits >> (8 * b)));
        }
        test::WriteBytes(rec(), r);
        test::WriteBytes(lst(), l);
    }

    std::unique_ptr<test::TinyDisk> m_disk;
};

TEST_P(HistoryFullDisk, IsReportedAndLosesNothing)
{
    const FullDisk& disk = GetParam();
    if (disk.earlier > 0)
        storeBoards(disk.earlier);
    const Bytes recBefore = disk.earlier > 0 ? test::ReadBytes(rec()) : Bytes{};
    const Bytes lstBefore = disk.earlier > 0 ? test::ReadBytes(lst()) : Bytes{};
    m_disk->Fill();

    EXPECT_EQ(FileSave(files(), test::Solution(), DateOf(disk.earlier + 1)),
              CantOpen(disk.blamesList ? lst() : rec()));
    EXPECT_EQ(test::ReadBytes(rec()), recBefore);
    EXPECT_EQ(test::ReadBytes(lst()), lstBefore);
    expectEarlierRecords(disk.earlier, "on the full disk");

    m_disk->Empty();
    expectRegistrationCarriesOn(disk.earlier);
}

INSTANTIATE_TEST_SUITE_P(Cases, HistoryFullDisk, ::testing::ValuesIn(s_fullDisks),
                         [](const auto& c) { return std::string(c.param.name); });

} // namespace
} // namespace ostrivan
