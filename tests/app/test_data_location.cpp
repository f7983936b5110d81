// Where the game's files go: beside a portable copy, in the player's data directory for an
// installed one, and that directory made by the first file written, never at start-up.
#include "app/DataLocation.h"
#include "colours/ColourStore.h"
#include "history/PatternFiles.h"
#include "support/HistoryListing.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ostrivan::test {
namespace {

namespace fs = std::filesystem;

struct Choice
{
    const char* name;
    const char* program;
    bool programDirTakesFiles; // root's answer for a folder under /usr, a player's elsewhere
    const char* userData;
    const char* expected;
};

class ChooseDataDirectoryTest : public ::testing::TestWithParam<Choice>
{
};

TEST_P(ChooseDataDirectoryTest, FollowsWhereTheProgramLies)
{
    const Choice& c = GetParam();
    std::vector<fs::path> probed;
    const fs::path chosen = ChooseDataDirectory(
        c.program,
        [&](const fs::path& dir) {
            probed.push_back(dir);
            return c.programDirTakesFiles;
        },
        c.userData);
    EXPECT_EQ(chosen, fs::path(c.expected));
    // Only the program's own folder is ever asked about.
    for (const fs::path& dir : probed)
        EXPECT_EQ(dir, fs::path(c.program));
}

constexpr const char* kPlayerData = "/home/p/.local/share/ostrivan";
constexpr const char* kRootData = "/root/.local/share/ostrivan";

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseDataDirectoryTest,
    ::testing::Values(
        Choice{"portable", "/opt/game/bin", true, kPlayerData, "/opt/game/bin"},
        Choice{"installed", "/opt/game/bin", false, kPlayerData, kPlayerData},
        // No data directory named by the system: the program's folder, whose failures are then
        // reported against the path really tried.
        Choice{"installedWithoutUserData", "/opt/game/bin", false, "", "/opt/game/bin"},
        Choice{"portableWithoutUserData", "/opt/game/bin", true, "", "/opt/game/bin"},
        // A packaged program keeps out of its package's folders, whoever runs it.
        Choice{"usrGamesAsRoot", "/usr/games", true, kRootData, kRootData},
        Choice{"usrGamesAsPlayer", "/usr/games", false, kPlayerData, kPlayerData},
        Choice{"usrLocalBinAsRoot", "/usr/local/bin", true, kRootData, kRootData},
        Choice{"usrUnnormalisedAsRoot", "/usr/./games/", true, kRootData, kRootData},
        Choice{"usrWithoutUserData", "/usr/games", true, "", "/usr/games"},
        // Only /usr itself counts, not a folder whose name begins the same way.
        Choice{"usrlibLookalike", "/usrlocal/games", true, kRootData, "/usrlocal/games"},
        Choice{"homeUsr", "/home/p/usr/games", true, kPlayerData, "/home/p/usr/games"}),
    [](const ::testing::TestParamInfo<Choice>& param) { return std::string(param.param.name); });

std::vector<fs::path> Entries(const fs::path& dir)
{
    std::vector<fs::path> entries;
    for (const fs::directory_entry& e : fs::directory_iterator(dir))
        entries.push_back(e.path());
    return entries;
}

TEST(DirectoryAcceptsNewFiles, WritableDirectoryTakesFilesAndKeepsNone)
{
    TempDir dir;
    EXPECT_TRUE(DirectoryAcceptsNewFiles(dir.path()));
    EXPECT_TRUE(Entries(dir.path()).empty());
}

TEST(DirectoryAcceptsNewFiles, PlacesNoFileCanBeMadeInSayNo)
{
    TempDir dir;
    WriteBytes(dir.path() / "file", {1, 2, 3});
    EXPECT_FALSE(DirectoryAcceptsNewFiles(dir.path() / "missing"));
    EXPECT_FALSE(DirectoryAcceptsNewFiles(dir.path() / "file"));
    // /proc takes no new files from anyone, root included: a folder where writing truly fails.
    EXPECT_FALSE(DirectoryAcceptsNewFiles("/proc"));
    EXPECT_EQ(Entries(dir.path()).size(), 1u);
}

TEST(DirectoryAcceptsNewFiles, ReadOnlyDirectorySaysNoUnlessRootCanWriteItAnyway)
{
    TempDir dir;
    const fs::path locked = dir.path() / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    // The probe answers as a real write would: root writes a read-only folder all the same.
    EXPECT_EQ(DirectoryAcceptsNewFiles(locked), ::geteuid() == 0);
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_TRUE(Entries(locked).empty());
}

// The data directory of an installed copy, two levels that do not exist yet.
class FirstWrite : public ::testing::Test
{
protected:
    fs::path data() const { return m_dir.path() / "share" / "ostrivan"; }

    TempDir m_dir;
};

TEST_F(FirstWrite, ReadingTheColoursAtStartUpMakesNoDirectory)
{
    ColourStore store(data() / kColourFileName);
    store.ColorInit();
    EXPECT_FALSE(fs::exists(m_dir.path() / "share"));
}

TEST_F(FirstWrite, SavingTheColoursMakesTheDirectory)
{
    ColourStore store(data() / kColourFileName);
    store.ColorInit();
    ASSERT_TRUE(store.SetUsrColor());
    EXPECT_EQ(fs::file_size(data() / kColourFileName),
              static_cast<std::uintmax_t>(kColourFileSize));
}

TEST_F(FirstWrite, RegistrationMakesTheDirectory)
{
    const HistoryFiles files{data()};
    Pattern solution{};
    for (std::size_t k = 0; k < solution.size(); ++k)
        solution[k] = static_cast<std::uint8_t>(k / 5 + 1);
    EXPECT_EQ(FileSave(files, solution, 36586.5), Registration::New(1));
    EXPECT_EQ(fs::file_size(files.recordFile()), 60u);
    EXPECT_EQ(fs::file_size(files.listFile()), 8u);
}

TEST_F(FirstWrite, OpeningTheHistoryMakesTheDirectoryWithItsEmptyList)
{
    const HistoryFiles files{data()};
    EXPECT_TRUE(FileLst(files).lines.empty());
    EXPECT_TRUE(fs::is_regular_file(files.listFile()));
}

TEST_F(FirstWrite, ADirectoryThatCannotBeMadeIsReportedByItsFilesPath)
{
    // A file where the data directory's parent should be: no one can make the directory.
    WriteBytes(m_dir.path() / "share", {0});
    const HistoryFiles files{data()};
    Pattern solution{};
    EXPECT_EQ(FileSave(files, solution, 36586.5), Registration::Failed(files.recordFile()));
    ColourStore store(data() / kColourFileName);
    EXPECT_FALSE(store.SetUsrColor());
}

} // namespace
} // namespace ostrivan::test
