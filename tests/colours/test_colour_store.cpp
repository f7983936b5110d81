/*
 * Pins down how ColourStore reads and writes its settings file: twelve 32-bit little-endian
 * colours, 48 bytes in all, with any other size refused. ColorInit sets up the standard and user
 * tables and takes user colours from a valid file; GetUsrColor only reads the file and SetUsrColor
 * only saves it, both answering whether it worked. Most tests use real files in a temporary
 * directory, then compare bytes on disk or open a second store on the same path to play a restart.
 * One uses a file system in memory to see the order of calls.
 */
#include "colours/ColourStore.h"
#include "support/FileSizeLimit.h"
#include "support/MemoryFileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ostrivan {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// The settings file of the standard colours, byte by byte.
const std::vector<std::uint8_t> s_standardBytes = {
    0x00, 0x00, 0xff, 0x00, 0xc0, 0x40, 0x40, 0x00, 0x00, 0xff, 0x00, 0x00, 0xff, 0xff, 0x00, 0x00,
    0xff, 0xc0, 0x00, 0x00, 0xc0, 0x80, 0x00, 0x00, 0xff, 0x80, 0xff, 0x00, 0xa0, 0x00, 0xff, 0x00,
    0x80, 0x80, 0xff, 0x00, 0x20, 0xa0, 0x20, 0x00, 0xc0, 0xc0, 0x40, 0x00, 0xc0, 0xc0, 0xc0, 0x00,
};

// Neighbouring bytes differ, so a swapped or shifted byte shows up in the colour read: the first
// four give 0x04030201. The sizes used here stay at or below 100, so the values do not wrap.
std::vector<std::uint8_t> countingBytes(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i + 1);
    }
    return bytes;
}

class ColourStoreTest : public ::testing::Test
{
protected:
    std::filesystem::path file() const { return m_dir.path() / kColourFileName; }
    // Every name in the data directory: nothing left over beside the settings file.
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.path()))
            out.push_back(entry.path().filename().string());
        // The directory iterator promises no order, so the names are sorted before they can be
        // compared with a fixed list.
        std::sort(out.begin(), out.end());
        return out;
    }

    // The fixture is built anew for each test, so no settings file carries over from one test to
    // the next.
    test::TempDir m_dir;
};

TEST_F(ColourStoreTest, StandardTableMatchesTheDocumentedValues)
{
    // Written out here instead of taken from kStandardColours, so that a change to that table is
    // noticed. Red is the lowest byte: 0xFF0000 is pure blue.
    constexpr Colour expected[12] = {0xFF0000, 0x4040C0, 0x00FF00, 0x00FFFF, 0x00C0FF, 0x0080C0,
                                     0xFF80FF, 0xFF00A0, 0xFF8080, 0x20A020, 0x40C0C0, 0xC0C0C0};
    ColourStore store(file());
    store.ColorInit();
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(store.StdColor(n), expected[n - 1]) << "piece " << n;
        EXPECT_EQ(store.UsrColor(n), expected[n - 1]) << "piece " << n;
    }
    EXPECT_FALSE(std::filesystem::exists(file())) << "a first run must not create the file";
}

TEST_F(ColourStoreTest, ReadsFortyEightBytesLittleEndianAsTheyStand)
{
    std::vector<std::uint8_t> bytes = countingBytes(48);
    // A non-zero top byte is kept, not masked.
    bytes[44] = 0x10;
    bytes[45] = 0x20;
    bytes[46] = 0x30;
    bytes[47] = 0xF0;
    WriteBytes(file(), bytes);

    ColourStore store(file());
    store.ColorInit();
    EXPECT_EQ(store.UsrColor(1), 0x04030201);
    EXPECT_EQ(store.UsrColor(2), 0x08070605);
    // The bytes 10 20 30 F0 set the top bit; comparing as unsigned avoids any question of sign.
    EXPECT_EQ(static_cast<std::uint32_t>(store.UsrColor(12)), 0xF0302010u);
    // The file replaces user colours only; the standard table keeps its own value.
    EXPECT_EQ(store.StdColor(12), 0xC0C0C0);
}

TEST_F(ColourStoreTest, AllZeroFileIsAccepted)
{
    // Zero is a proper colour, black, and must not be taken as a sign that an entry is unset.
    WriteBytes(file(), std::vector<std::uint8_t>(48, 0));
    ColourStore store(file());
    store.ColorInit();
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(store.UsrColor(n), 0) << "piece " << n;
    }
}

// What stands under the settings file's name. 47 and 49 lie on either side of the one accepted
// size; the last two are not regular files at all.
enum class BadFile
{
    Size0,
    Size47,
    Size49,
    Size100,
    Directory,
    SymlinkLoop
};

class ColourStoreBadFile : public ColourStoreTest, public ::testing::WithParamInterface<BadFile>
{
};

TEST_P(ColourStoreBadFile, IsIgnoredAndLeftAlone)
{
    std::vector<std::uint8_t> before;
    switch (GetParam()) {
    case BadFile::Size0:
        before = {};
        break;
    case BadFile::Size47:
        before = countingBytes(47);
        break;
    case BadFile::Size49:
        before = countingBytes(49);
        break;
    case BadFile::Size100:
        before = countingBytes(100);
        break;
    case BadFile::Directory:
        std::filesystem::create_directory(file());
        break;
    case BadFile::SymlinkLoop:
        // A link to itself can never be resolved, so opening it fails.
        std::filesystem::create_symlink(file(), file());
        break;
    }
    const bool plainFile = GetParam() != BadFile::Directory && GetParam() != BadFile::SymlinkLoop;
    if (plainFile) {
        WriteBytes(file(), before);
    }

    ColourStore store(file());
    // ColorInit has not run yet, so the table is still zero apart from this mark. A read that
    // copied anything before checking the file would change entry 3 or entry 1.
    store.setUsrColor(3, 0x123456);
    EXPECT_FALSE(store.GetUsrColor());
    EXPECT_EQ(store.UsrColor(3), 0x123456) << "the table must stay untouched";
    EXPECT_EQ(store.UsrColor(1), 0);

    // With no usable file ColorInit falls back to the standard colours, which also replaces the
    // mark in entry 3.
    store.ColorInit();
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(store.UsrColor(n), kStandardColours[static_cast<std::size_t>(n - 1)]);
    }
    if (plainFile) {
        EXPECT_EQ(ReadBytes(file()), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ColourStoreBadFile,
                         ::testing::Values(BadFile::Size0, BadFile::Size47, BadFile::Size49,
                                           BadFile::Size100, BadFile::Directory,
                                           BadFile::SymlinkLoop));

TEST_F(ColourStoreTest, UnreadableFileIsIgnored)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root: a file without read permission is still readable";
    }
    WriteBytes(file(), countingBytes(48));
    // The size is right, so only the missing permission can make the read fail.
    std::filesystem::permissions(file(), std::filesystem::perms::none);
    ColourStore store(file());
    EXPECT_FALSE(store.GetUsrColor());
    EXPECT_EQ(store.UsrColor(1), 0);
}

TEST_F(ColourStoreTest, SaveWritesTheDocumentedBytes)
{
    ColourStore store(file());
    store.ColorInit();
    ASSERT_TRUE(store.SetUsrColor());
    EXPECT_EQ(ReadBytes(file()), s_standardBytes);
    EXPECT_EQ(names(), std::vector<std::string>{kColourFileName});
}

// Names another program could have put beside the settings file, among them the fixed temporary
// name of earlier versions: none is ever opened, followed or left changed.
struct PlantedName
{
    const char* name;
    // Puts something at `where`; `victim` is the file that a link planted there leads to. Plain
    // function pointers suffice because the lambdas capture nothing.
    void (*plant)(const std::filesystem::path& where, const std::filesystem::path& victim);
};

class ColourStorePlanted : public ColourStoreTest, public ::testing::WithParamInterface<PlantedName>
{
};

// Opening the planted name would show in either case: through the link the victim's 100 bytes
// would be overwritten, and opening a FIFO for writing waits until a reader comes, so the save
// would hang.
TEST_P(ColourStorePlanted, IsLeftAloneBySaving)
{
    const std::filesystem::path victim = m_dir.path() / "victim";
    WriteBytes(victim, countingBytes(100));
    const std::filesystem::path planted = m_dir.path() / "Ostrivan.env.tmp";
    GetParam().plant(planted, victim);
    ColourStore store(file());
    store.ColorInit();
    store.setUsrColor(3, RgbColour(1, 2, 3));

    EXPECT_TRUE(store.SetUsrColor());
    EXPECT_EQ(ReadBytes(victim), countingBytes(100));
    // Asked separately because is_regular_file follows links and would also accept a link to a
    // regular file.
    EXPECT_FALSE(std::filesystem::is_symlink(file()));
    ASSERT_TRUE(std::filesystem::is_regular_file(file()));
    EXPECT_EQ(std::filesystem::file_size(file()), 48u);
    ColourStore restarted(file());
    restarted.ColorInit();
    EXPECT_EQ(restarted.UsrColor(3), RgbColour(1, 2, 3));
    EXPECT_EQ(names(), (std::vector<std::string>{kColourFileName, "Ostrivan.env.tmp", "victim"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColourStorePlanted,
    ::testing::Values(
        PlantedName{"LinkToAnotherFile",
                    [](const std::filesystem::path& where, const std::filesystem::path& victim) {
                        std::filesystem::create_symlink(victim, where);
                    }},
        PlantedName{"Fifo",
                    [](const std::filesystem::path& where, const std::filesystem::path&) {
                        ASSERT_EQ(::mkfifo(where.c_str(), 0666), 0);
                    }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ColourStoreTest, SaveSyncsTheFileBeforeTheRenameAndTheFolderAfter)
{
    test::MemoryFileSystem disk;
    disk.makeDirectory("/");
    disk.makeDirectory("/game");
    ColourStore store("/game/Ostrivan.env", &disk);
    store.ColorInit();
    // Counted after ColorInit, so that its attempt to read the file stays out of the compared
    // calls.
    const auto before = static_cast<std::ptrdiff_t>(disk.callLog().size());
    ASSERT_TRUE(store.SetUsrColor());
    // The data must be on disk before the new name points to it, and the folder's sync then makes
    // the rename itself last. Interrupted at any step, the settings name holds either the whole
    // old file or the whole new one.
    EXPECT_EQ(
        std::vector<std::string>(disk.callLog().begin() + before, disk.callLog().end()),
        (std::vector<std::string>{"createUnique", "writeAt", "sync", "rename", "syncDirectory"}));
    EXPECT_EQ(disk.names(), (std::vector<std::string>{"/", "/game", "/game/Ostrivan.env"}));
    EXPECT_EQ(disk.contents("/game/Ostrivan.env"), s_standardBytes);
}

TEST_F(ColourStoreTest, SaveOverALongerFileLeavesExactlyFortyEightBytes)
{
    // Writing over this file without shortening it would leave 452 old bytes behind the new 48.
    WriteBytes(file(), std::vector<std::uint8_t>(500, 0xEE));
    ColourStore store(file());
    store.ColorInit();
    ASSERT_TRUE(store.SetUsrColor());
    EXPECT_EQ(ReadBytes(file()), s_standardBytes);
}

TEST_F(ColourStoreTest, RestartReadsWhatWasSaved)
{
    {
        // The first store ends with this block, so the second can learn the colours only from the
        // file.
        ColourStore store(file());
        store.ColorInit();
        store.setUsrColor(1, RgbColour(1, 2, 3));
        store.setUsrColor(12, RgbColour(255, 0, 128));
        ASSERT_TRUE(store.SetUsrColor());
    }
    ColourStore restarted(file());
    restarted.ColorInit();
    EXPECT_EQ(restarted.UsrColor(1), RgbColour(1, 2, 3));
    EXPECT_EQ(restarted.UsrColor(12), RgbColour(255, 0, 128));
    EXPECT_EQ(restarted.UsrColor(2), kStandardColours[1]);

    // "保存値に戻す" after changes brings back the saved table.
    restarted.RestoreStandard();
    // The standard colours were restored in memory only, so the file still holds what was saved.
    EXPECT_TRUE(restarted.GetUsrColor());
    EXPECT_EQ(restarted.UsrColor(1), RgbColour(1, 2, 3));
}

TEST_F(ColourStoreTest, FailedWriteKeepsTheOldFile)
{
    WriteBytes(file(), countingBytes(48));
    ColourStore store(file());
    store.ColorInit();
    // Colour 5 takes up bytes 16 to 19, within the 20 that can still be written, so a save
    // straight over the old file would show in the comparison below.
    store.setUsrColor(5, 0x777777);
    {
        // Room for only part of the new file: a full disk half way through.
        const test::FileSizeLimit limit(20);
        EXPECT_FALSE(store.SetUsrColor());
    }
    EXPECT_EQ(ReadBytes(file()), countingBytes(48));
    EXPECT_EQ(names(), std::vector<std::string>{kColourFileName}) << "the partial file stays";
    EXPECT_EQ(store.UsrColor(5), 0x777777);
}

TEST_F(ColourStoreTest, UncreatableFileAnswersFalse)
{
    // A regular file where the directory should be defeats root too.
    const std::filesystem::path notADir = m_dir.path() / "plain";
    WriteBytes(notADir, {1, 2, 3});
    ColourStore store(notADir / kColourFileName);
    store.ColorInit();
    EXPECT_FALSE(store.SetUsrColor());
    EXPECT_EQ(ReadBytes(notADir), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(ColourStoreTest, DirectoryOfTheFilesNameIsNotReplaced)
{
    std::filesystem::create_directory(file());
    // With something inside, the directory can be neither replaced by a file nor removed as empty
    // without a trace.
    WriteBytes(file() / "inside", {9});
    ColourStore store(file());
    store.ColorInit();
    EXPECT_FALSE(store.SetUsrColor());
    EXPECT_TRUE(std::filesystem::is_directory(file()));
    EXPECT_EQ(ReadBytes(file() / "inside"), (std::vector<std::uint8_t>{9}));
    EXPECT_EQ(names(), std::vector<std::string>{kColourFileName});
}

TEST_F(ColourStoreTest, ReadOnlyDirectoryOrFileAnswersFalse)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root: permissions do not stop the write (the uncreatable and "
                        "full-disk cases cover the failure path)";
    }
    WriteBytes(file(), countingBytes(48));
    // Renaming over a file needs write permission on the directory only, so the rename alone would
    // not stop at a read-only file; the save has to refuse it by itself. Reading stays allowed, so
    // ColorInit still loads the file.
    std::filesystem::permissions(file(), std::filesystem::perms::owner_read);
    ColourStore store(file());
    store.ColorInit();
    EXPECT_FALSE(store.SetUsrColor()) << "read-only file";
    EXPECT_EQ(ReadBytes(file()), countingBytes(48));

    // The file is made writable again so that the second refusal can come only from the directory.
    std::filesystem::permissions(file(), std::filesystem::perms::owner_all);
    // Without write permission no name can be added to the directory; the execute bit stays so
    // that the file in it can still be reached.
    std::filesystem::permissions(m_dir.path(), std::filesystem::perms::owner_read |
                                                   std::filesystem::perms::owner_exec);
    EXPECT_FALSE(store.SetUsrColor()) << "read-only directory";
    // Given back so that the temporary directory can be emptied afterwards.
    std::filesystem::permissions(m_dir.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadBytes(file()), countingBytes(48));
}

} // namespace
} // namespace ostrivan
