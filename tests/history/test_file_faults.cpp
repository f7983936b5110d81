// Registration and the history reads when the record or list file cannot be had: the name taken
// by a directory, FIFO or device, a data directory that is a regular file, a read-only directory
// or file, a full disk, any one call failing, a crash at any call, another registration holding
// the lock. Each fault must end in the message (registration) or the silent failure (reads) the
// game gives, and must lose nothing: every earlier record stays readable at its place, in step
// with its date, and registration carries on where it left off once the fault is gone.
//
// The faults are made in files held in memory, so every case runs whoever runs the tests; one
// full disk, a real tmpfs, checks the whole way down to the operating system.
#include "history/OleDate.h"
#include "history/PatternFiles.h"
#include "history/SolutionFixture.h"
#include "support/HistoryListing.h"
#include "support/MemoryFileSystem.h"
#include "support/TempDir.h"
#include "support/TinyDisk.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ostrivan {
namespace {

using test::FileLst;
using test::HistoryListing;

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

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

Registration CantOpen(const fs::path& file)
{
    return Registration::Failed(file);
}

class HistoryFaultTest : public ::testing::Test
{
protected:
    fs::path dataDir() const { return "/home/game"; }
    HistoryFiles files() { return HistoryFiles{dataDir(), &m_disk}; }
    fs::path rec() { return files().recordFile(); }
    fs::path lst() { return files().listFile(); }
    // What the path holds now: the bytes of a regular file, or nothing.
    std::optional<Bytes> bytes(const fs::path& p) const { return m_disk.contents(p); }

    void SetUp() override
    {
        for (const char* dir : {"/", "/home", "/home/game"})
            m_disk.makeDirectory(dir);
    }

    // k registrations the normal way, each checked.
    void registerBoards(int k)
    {
        for (int i = 1; i <= k; ++i) {
            ASSERT_EQ(FileSave(files(), Board(i), DateOf(i)), Registration::New(i));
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
        const std::vector<double> dates = ReadListEntries(files());
        ASSERT_EQ(dates.size(), static_cast<std::size_t>(k));
        for (int i = 1; i <= k; ++i) {
            EXPECT_EQ(dates[static_cast<std::size_t>(i - 1)], DateOf(i)) << "entry " << i;
        }
    }

    // With the fault gone, the board that met it is registered as the next one, and both files
    // hold exactly k + 1 in step.
    void expectRegistrationCarriesOn(int k)
    {
        EXPECT_EQ(FileSave(files(), test::Solution(), DateOf(k + 1)), Registration::New(k + 1));
        EXPECT_EQ(bytes(rec()).value_or(Bytes{}).size(), 60u * static_cast<std::size_t>(k + 1));
        EXPECT_EQ(bytes(lst()).value_or(Bytes{}).size(), 8u * static_cast<std::size_t>(k + 1));
        Pattern p{};
        ASSERT_TRUE(FileGet(files(), k + 1, p));
        EXPECT_EQ(p, test::Solution());
        EXPECT_EQ(ReadListEntries(files()).back(), DateOf(k + 1));
    }

    test::MemoryFileSystem m_disk;
};

using Disk = test::MemoryFileSystem;

// A fault made in the data directory and taken away again.
struct DirectoryFault
{
    const char* name;
    int earlier;          // registrations made before the fault
    bool blamesList;      // the message names the list file rather than the record file
    bool recordsReadable; // records 1..earlier still read back while the fault stands
    bool listReadable;    // and the history still lists their dates
    std::function<void(Disk& disk, const fs::path& dir)> make;
    std::function<void(Disk& disk, const fs::path& dir)> undo;
};

std::ostream& operator<<(std::ostream& os, const DirectoryFault& f)
{
    return os << f.name;
}

// Something else in a file's place, and the file back again.
std::function<void(Disk&, const fs::path&)> Replace(const char* name, Disk::Kind kind)
{
    return [name, kind](Disk& disk, const fs::path& dir) {
        const std::optional<Bytes> old = disk.contents(dir / name);
        if (old)
            disk.put(fs::path(dir / name) += ".aside", *old);
        disk.erase(dir / name);
        disk.makeSpecial(dir / name, kind);
    };
}
std::function<void(Disk&, const fs::path&)> PutBack(const char* name)
{
    return [name](Disk& disk, const fs::path& dir) {
        disk.erase(dir / name);
        const fs::path aside = fs::path(dir / name) += ".aside";
        if (const std::optional<Bytes> old = disk.contents(aside))
            disk.put(dir / name, *old);
        disk.erase(aside);
    };
}
void ReadOnly(Disk& disk, const fs::path& dir)
{
    disk.setReadOnly(dir, true);
}
void Writable(Disk& disk, const fs::path& dir)
{
    disk.setReadOnly(dir, false);
}

const DirectoryFault s_directoryFaults[] = {
    {"RecordNameTakenByADirectory", 3, false, false, true,
     Replace(kRecordFileName, Disk::Kind::Directory), PutBack(kRecordFileName)},
    {"ListNameTakenByADirectory", 3, true, true, false,
     Replace(kListFileName, Disk::Kind::Directory), PutBack(kListFileName)},
    // A FIFO or a device is never waited on or read: it counts as a file that cannot be opened.
    {"RecordIsAFifo", 3, false, false, true, Replace(kRecordFileName, Disk::Kind::Fifo),
     PutBack(kRecordFileName)},
    {"ListIsAFifo", 3, true, true, false, Replace(kListFileName, Disk::Kind::Fifo),
     PutBack(kListFileName)},
    {"ListIsAnEndlessDevice", 3, true, true, false, Replace(kListFileName, Disk::Kind::Device),
     PutBack(kListFileName)},
    {"DataDirectoryIsARegularFile", 3, false, false, false,
     [](Disk& disk, const fs::path& dir) {
         for (const char* name : {kRecordFileName, kListFileName}) {
             disk.put(fs::path(dir / name) += ".aside", *disk.contents(dir / name));
             disk.erase(dir / name);
         }
         disk.erase(dir);
         disk.put(dir, Bytes{'x'});
     },
     [](Disk& disk, const fs::path& dir) {
         disk.erase(dir);
         disk.makeDirectory(dir);
         PutBack(kRecordFileName)(disk, dir);
         PutBack(kListFileName)(disk, dir);
     }},
    {"ReadOnlyDirectoryWithoutFiles", 0, false, false, true, ReadOnly, Writable},
    {"ReadOnlyDirectoryWithoutListFile", 3, true, true, false,
     [](Disk& disk, const fs::path& dir) {
         Replace(kListFileName, Disk::Kind::Regular)(disk, dir);
         disk.erase(dir / kListFileName);
         ReadOnly(disk, dir);
     },
     [](Disk& disk, const fs::path& dir) {
         Writable(disk, dir);
         PutBack(kListFileName)(disk, dir);
     }},
    {"ReadOnlyRecordFile", 3, false, true, true,
     [](Disk& disk, const fs::path& dir) { disk.setReadOnly(dir / kRecordFileName, true); },
     [](Disk& disk, const fs::path& dir) { disk.setReadOnly(dir / kRecordFileName, false); }},
    {"ReadOnlyListFile", 3, true, true, true,
     [](Disk& disk, const fs::path& dir) { disk.setReadOnly(dir / kListFileName, true); },
     [](Disk& disk, const fs::path& dir) { disk.setReadOnly(dir / kListFileName, false); }},
};

class HistoryDirectoryFault : public HistoryFaultTest,
                              public ::testing::WithParamInterface<DirectoryFault>
{
};

TEST_P(HistoryDirectoryFault, IsReportedAndLosesNothing)
{
    const DirectoryFault& fault = GetParam();
    registerBoards(fault.earlier);
    fault.make(m_disk, dataDir());
    // Whatever sits at the two paths now, byte for byte, or nothing.
    const std::optional<Bytes> recBefore = bytes(rec());
    const std::optional<Bytes> lstBefore = bytes(lst());
    const auto recKind = m_disk.kindOf(rec());
    const auto lstKind = m_disk.kindOf(lst());

    EXPECT_EQ(FileSave(files(), test::Solution(), DateOf(99)),
              CantOpen(fault.blamesList ? lst() : rec()));
    EXPECT_EQ(bytes(rec()), recBefore);
    EXPECT_EQ(bytes(lst()), lstBefore);
    EXPECT_EQ(m_disk.kindOf(rec()), recKind);
    EXPECT_EQ(m_disk.kindOf(lst()), lstKind);

    // The reads fail as they do, silently for the list, and change nothing either.
    Pattern p{};
    EXPECT_EQ(FileGet(files(), 1, p), fault.recordsReadable && fault.earlier > 0);
    const HistoryListing listing = FileLst(files());
    const int listed = fault.listReadable && fault.recordsReadable ? fault.earlier : 0;
    EXPECT_EQ(listing.lines.size(), static_cast<std::size_t>(listed));
    EXPECT_EQ(RegisteredCount(files()), listed);
    EXPECT_EQ(listing.count, NumberText(listed));
    EXPECT_EQ(listing.coverage, "(" + NumberText(4 * listed) + "/ 9356)");
    EXPECT_EQ(bytes(rec()), recBefore);
    EXPECT_EQ(bytes(lst()), lstBefore);

    fault.undo(m_disk, dataDir());
    expectEarlierRecords(fault.earlier, "after the fault");
    expectRegistrationCarriesOn(fault.earlier);
}

INSTANTIATE_TEST_SUITE_P(Faults, HistoryDirectoryFault, ::testing::ValuesIn(s_directoryFaults),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(HistoryFaultTest, ReadOnlyDirectoryStillTakesRegistrationsIntoExistingFiles)
{
    registerBoards(2);
    ReadOnly(m_disk, dataDir());
    // Only creating a file needs the directory; both files are there, so nothing fails.
    EXPECT_EQ(FileSave(files(), test::Solution(), DateOf(3)), Registration::New(3));
    Writable(m_disk, dataDir());
    Pattern p{};
    ASSERT_TRUE(FileGet(files(), 3, p));
    EXPECT_EQ(p, test::Solution());
    EXPECT_EQ(ReadListEntries(files()).size(), 3u);
}

// A full disk after so many more bytes.
struct FullDisk
{
    const char* name;
    int earlier;
    std::int64_t room;
    bool blamesList;
};

std::ostream& operator<<(std::ostream& os, const FullDisk& f)
{
    return os << f.name;
}

const FullDisk s_fullDisks[] = {
    {"BeforeTheFirstRegistration", 0, 0, false},
    {"HalfWayThroughTheRecord", 4, 30, false},
    {"RightAfterTheRecord", 4, 60, true},
    // The record is written and must be taken back when its date cannot follow.
    {"HalfWayThroughTheEntry", 4, 64, true},
};

class HistoryFullDisk : public HistoryFaultTest, public ::testing::WithParamInterface<FullDisk>
{
};

TEST_P(HistoryFullDisk, IsReportedAndLosesNothing)
{
    const FullDisk& disk = GetParam();
    registerBoards(disk.earlier);
    const std::optional<Bytes> recBefore = bytes(rec());
    const std::optional<Bytes> lstBefore = bytes(lst());
    m_disk.fillAfter(disk.room);

    EXPECT_EQ(FileSave(files(), test::Solution(), DateOf(disk.earlier + 1)),
              CantOpen(disk.blamesList ? lst() : rec()));
    EXPECT_EQ(bytes(rec()).value_or(Bytes{}), recBefore.value_or(Bytes{}));
    EXPECT_EQ(bytes(lst()).value_or(Bytes{}), lstBefore.value_or(Bytes{}));
    expectEarlierRecords(disk.earlier, "on the full disk");

    m_disk.clearFaults();
    expectRegistrationCarriesOn(disk.earlier);
}

INSTANTIATE_TEST_SUITE_P(Cases, HistoryFullDisk, ::testing::ValuesIn(s_fullDisks),
                         [](const auto& c) { return std::string(c.param.name); });

// The calls one registration makes when nothing goes wrong.
int CallsOfARegistration(int earlier)
{
    Disk disk;
    for (const char* dir : {"/", "/home", "/home/game"})
        disk.makeDirectory(dir);
    const HistoryFiles files{"/home/game", &disk};
    for (int i = 1; i <= earlier; ++i)
        FileSave(files, Board(i), DateOf(i));
    const int before = disk.calls();
    FileSave(files, test::Solution(), DateOf(earlier + 1));
    return disk.calls() - before;
}

TEST_F(HistoryFaultTest, AnyOneFailingCallIsReportedOrHarmless)
{
    const int calls = CallsOfARegistration(3);
    ASSERT_GT(calls, 8);
    for (int k = 1; k <= calls; ++k) {
        SCOPED_TRACE("call " + std::to_string(k));
        m_disk.reset();
        SetUp();
        registerBoards(3);
        const Bytes recBefore = *bytes(rec());
        const Bytes lstBefore = *bytes(lst());
        m_disk.failAtCall(m_disk.calls() + k);
        const Registration message = FileSave(files(), test::Solution(), DateOf(4));
        m_disk.clearFaults();
        if (message == Registration::New(4)) {
            // Only the lock may fail unnoticed: registration then goes on as it always did.
            EXPECT_EQ(m_disk.callLog()[static_cast<std::size_t>(m_disk.calls() - calls + k - 1)],
                      "lock");
            Pattern p{};
            EXPECT_TRUE(FileGet(files(), 4, p));
            EXPECT_EQ(p, test::Solution());
            EXPECT_EQ(ReadListEntries(files()).size(), 4u);
            continue;
        }
        EXPECT_TRUE(message == CantOpen(rec()) || message == CantOpen(lst())) << message.file;
        EXPECT_EQ(*bytes(rec()), recBefore);
        EXPECT_EQ(*bytes(lst()), lstBefore);
        expectEarlierRecords(3, "after the failure");
        expectRegistrationCarriesOn(3);
    }
}

// A crash stops the program at any call: nothing after it reaches the files, a write it
// catches lands half, and no undo runs. Whatever is left, the next registration must number on
// from the last record that has its entry, and every line must open its own record.
TEST_F(HistoryFaultTest, ACrashAtAnyCallLeavesFilesTheNextRegistrationMends)
{
    const int calls = CallsOfARegistration(3);
    for (int k = 1; k <= calls; ++k) {
        SCOPED_TRACE("crash at call " + std::to_string(k));
        m_disk.reset();
        SetUp();
        registerBoards(3);
        m_disk.crashAtCall(m_disk.calls() + k);
        FileSave(files(), Board(4), DateOf(4));
        ASSERT_TRUE(m_disk.crashed());
        m_disk.clearFaults();

        // The crashed registration either stands whole or not at all.
        const int stored = ReadListEntries(files()).size() == 4 ? 4 : 3;
        expectEarlierRecords(stored, "after the crash");
        EXPECT_EQ(FileSave(files(), Board(4), DateOf(4)),
                  stored == 4 ? Registration::Duplicate(4, PatternForm::Same)
                              : Registration::New(4));
        EXPECT_EQ(FileSave(files(), Board(5), DateOf(5)), Registration::New(5));
        expectEarlierRecords(5, "after the next registrations");
        EXPECT_EQ(bytes(rec())->size(), 5u * 60u);
        EXPECT_EQ(bytes(lst())->size(), 5u * 8u);
    }
}

// What an older version, or a crash before the lists were synced, may have left: more records
// than entries or the other way round, with or without fragments.
struct OutOfStep
{
    const char* name;
    std::size_t records;
    std::size_t recordFragment;
    std::size_t entries;
    std::size_t entryFragment;
};

std::ostream& operator<<(std::ostream& os, const OutOfStep& c)
{
    return os << c.name;
}

class HistoryOutOfStep : public HistoryFaultTest, public ::testing::WithParamInterface<OutOfStep>
{
};

TEST_P(HistoryOutOfStep, NextRegistrationNumbersFromThePairedRecords)
{
    const OutOfStep& c = GetParam();
    registerBoards(3);
    Bytes r = *bytes(rec());
    Bytes l = *bytes(lst());
    for (std::size_t i = 3; i < c.records; ++i) {
        const Pattern p = Board(static_cast<int>(i) + 1);
        r.insert(r.end(), p.begin(), p.end());
    }
    r.resize(std::min(r.size(), 60 * c.records));
    r.insert(r.end(), c.recordFragment, 0xAB);
    l.resize(8 * c.entries, 0x40);
    l.insert(l.end(), c.entryFragment, 0xCD);
    m_disk.put(rec(), r);
    m_disk.put(lst(), l);

    const std::size_t paired = std::min(c.records, c.entries);
    EXPECT_EQ(FileSave(files(), test::Solution(), DateOf(9)),
              Registration::New(static_cast<long long>(paired) + 1));
    for (std::size_t n = 1; n <= paired; ++n) {
        Pattern p{};
        ASSERT_TRUE(FileGet(files(), static_cast<std::int64_t>(n), p)) << n;
        EXPECT_EQ(p, Board(static_cast<int>(n))) << n;
    }
    // The new line opens the new record.
    Pattern p{};
    ASSERT_TRUE(FileGet(files(), static_cast<std::int64_t>(paired) + 1, p));
    EXPECT_EQ(p, test::Solution());
    EXPECT_EQ(ReadListEntries(files())[paired], DateOf(9));
}

INSTANTIATE_TEST_SUITE_P(Cases, HistoryOutOfStep,
                         ::testing::Values(OutOfStep{"OneRecordWithoutEntry", 4, 0, 3, 0},
                                           OutOfStep{"RecordWithoutEntryAndFragments", 4, 17, 3, 5},
                                           OutOfStep{"TwoRecordsWithoutEntries", 5, 0, 3, 0},
                                           OutOfStep{"EntryWithoutRecord", 2, 0, 3, 0},
                                           OutOfStep{"NoEntriesAtAll", 3, 0, 0, 0}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(HistoryFaultTest, AnotherRegistrationHoldingTheLockWritesNothing)
{
    registerBoards(2);
    const Bytes recBefore = *bytes(rec());
    const Bytes lstBefore = *bytes(lst());
    m_disk.holdLock(rec(), true);
    EXPECT_EQ(FileSave(files(), test::Solution(), DateOf(3)), Registration::Busy());
    EXPECT_EQ(*bytes(rec()), recBefore);
    EXPECT_EQ(*bytes(lst()), lstBefore);
    m_disk.holdLock(rec(), false);
    expectRegistrationCarriesOn(2);
}

// The whole way down: a tmpfs that is really full. tmpfs hands out whole 4096-byte pages, so a
// file whose length is a multiple of 4096 has no room left at all, and any other one the rest
// of its last page. Mounting needs root; the memory cases above cover everyone else.
class RealFullDisk : public ::testing::Test
{
protected:
    fs::path dataDir() const { return m_tmp.path() / "game"; }
    HistoryFiles files() const { return HistoryFiles{dataDir()}; }

    test::TempDir m_tmp;
};

TEST_F(RealFullDisk, FailedEntryTakesTheRecordBack)
{
    std::string whyNot;
    const std::unique_ptr<test::TinyDisk> disk =
        test::TinyDisk::Mount(dataDir(), 256 * 1024, whyNot);
    if (!disk) {
        GTEST_SKIP() << "no full disk to test with: " << whyNot;
    }
    // 512 records end half way into a page; 512 entries fill exactly one.
    Bytes r;
    Bytes l;
    for (int i = 1; i <= 512; ++i) {
        const Pattern p = Board(i);
        r.insert(r.end(), p.begin(), p.end());
        const auto bits = std::bit_cast<std::uint64_t>(DateOf(i));
        for (int b = 0; b < 8; ++b)
            l.push_back(static_cast<std::uint8_t>(bits >> (8 * b)));
    }
    test::WriteBytes(files().recordFile(), r);
    test::WriteBytes(files().listFile(), l);
    disk->Fill();

    EXPECT_EQ(FileSave(files(), test::Solution(), DateOf(513)), CantOpen(files().listFile()));
    EXPECT_EQ(test::ReadBytes(files().recordFile()), r);
    EXPECT_EQ(test::ReadBytes(files().listFile()), l);

    disk->Empty();
    EXPECT_EQ(FileSave(files(), test::Solution(), DateOf(513)), Registration::New(513));
    EXPECT_EQ(fs::file_size(files().recordFile()), 513u * 60u);
    EXPECT_EQ(fs::file_size(files().listFile()), 513u * 8u);
}

} // namespace
} // namespace ostrivan
