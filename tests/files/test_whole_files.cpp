// The one rule for links and odd things at a file's name, on the real file system: a link to a
// regular file is followed for reading and writing alike and survives a replacement; anything
// else at the name (a dangling link, a link to a device or a folder, a folder, a FIFO) is read
// as nothing at once and never has a file made behind it.
#include "files/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace ostrivan {
namespace {

namespace fs = std::filesystem;

const std::vector<std::uint8_t> kOld = {'o', 'l', 'd'};
const std::vector<std::uint8_t> kNew = {'n', 'e', 'w', '!'};

// Every name under `dir`, links not followed.
std::set<std::string> Tree(const fs::path& dir, const fs::path& root = {})
{
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
        names.insert(e.path().lexically_relative(root.empty() ? dir : root).string());
        if (!e.is_symlink() && e.is_directory()) {
            const std::set<std::string> below = Tree(e.path(), root.empty() ? dir : root);
            names.insert(below.begin(), below.end());
        }
    }
    return names;
}

struct AtTheName
{
    const char* name;
    void (*make)(const fs::path& file, const fs::path& outside);
    bool readable;    // the old bytes are read through it
    bool replaceable; // a replacement lands, in the target when a link
};

void Nothing(const fs::path&, const fs::path&) {}
void Regular(const fs::path& file, const fs::path&)
{
    test::WriteBytes(file, kOld);
}
void LinkToRegular(const fs::path& file, const fs::path& outside)
{
    test::WriteBytes(outside / "target", kOld);
    fs::create_symlink(outside / "target", file);
}
void LinkToLink(const fs::path& file, const fs::path& outside)
{
    test::WriteBytes(outside / "target", kOld);
    fs::create_symlink("target", outside / "hop");
    fs::create_symlink(outside / "hop", file);
}
void Dangling(const fs::path& file, const fs::path& outside)
{
    fs::create_symlink(outside / "missing", file);
}
void LinkLoop(const fs::path& file, const fs::path&)
{
    fs::create_symlink(file, file);
}
void LinkToDevice(const fs::path& file, const fs::path&)
{
    fs::create_symlink("/dev/null", file);
}
void LinkToDirectory(const fs::path& file, const fs::path& outside)
{
    fs::create_symlink(outside, file);
}
void Directory(const fs::path& file, const fs::path&)
{
    fs::create_directory(file);
}
void Fifo(const fs::path& file, const fs::path&)
{
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
}

class LinkRuleTest : public ::testing::TestWithParam<AtTheName>
{
protected:
    void SetUp() override
    {
        fs::create_directory(m_folder);
        fs::create_directory(m_outside);
        GetParam().make(m_file, m_outside);
        m_before = Tree(m_dir.path());
    }
    // A loop of links cannot even be asked whether it exists.
    bool exists() const
    {
        std::error_code ec;
        return fs::exists(fs::symlink_status(m_file, ec));
    }

    test::TempDir m_dir;
    const fs::path m_folder = m_dir.path() / "data";
    const fs::path m_outside = m_dir.path() / "elsewhere";
    const fs::path m_file = m_folder / "Ostrivan.ini";
    std::set<std::string> m_before;
};

TEST_P(LinkRuleTest, ReadingFollowsOnlyToARegularFileAndCreatesNothing)
{
    const auto bytes = ReadSmallFile(SystemFiles(), m_file, 1024);
    EXPECT_EQ(bytes.has_value(), GetParam().readable);
    if (bytes) {
        EXPECT_EQ(*bytes, std::vector<unsigned char>(kOld.begin(), kOld.end()));
    }
    EXPECT_EQ(Tree(m_dir.path()), m_before);
}

TEST_P(LinkRuleTest, AReplacementLandsBesideTheTargetAndKeepsTheLink)
{
    const bool wasLink = fs::is_symlink(m_file);
    std::error_code ec;
    const fs::path target = wasLink && fs::exists(m_file, ec) ? fs::canonical(m_file) : m_file;
    const bool replaced = ReplaceWholeFile(SystemFiles(), m_file, kNew.data(), kNew.size());
    EXPECT_EQ(replaced, GetParam().replaceable);
    if (!replaced) {
        // Nothing changed anywhere, and no file was made behind a link.
        EXPECT_EQ(Tree(m_dir.path()), m_before);
        return;
    }
    EXPECT_EQ(test::ReadBytes(m_file), kNew);
    EXPECT_EQ(fs::is_symlink(m_file), wasLink);
    EXPECT_EQ(test::ReadBytes(target), kNew);
    std::set<std::string> expected = m_before;
    expected.insert("data/Ostrivan.ini");
    EXPECT_EQ(Tree(m_dir.path()), expected);
}

TEST_P(LinkRuleTest, OpeningToWriteFollowsOnlyToARegularFile)
{
    const bool regularThere = GetParam().readable;
    const bool nothingThere = !exists();
    const std::unique_ptr<File> file =
        SystemFiles().open(m_file, FileSystem::Mode::ReadWriteCreate);
    EXPECT_EQ(file != nullptr, regularThere || nothingThere);
    if (file && regularThere) {
        EXPECT_EQ(file->size(), static_cast<std::int64_t>(kOld.size()));
    }
    if (!nothingThere) {
        EXPECT_EQ(Tree(m_dir.path()), m_before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LinkRuleTest,
    ::testing::Values(AtTheName{"nothing", Nothing, false, true},
                      AtTheName{"regular", Regular, true, true},
                      AtTheName{"linkToRegular", LinkToRegular, true, true},
                      AtTheName{"linkToLink", LinkToLink, true, true},
                      AtTheName{"danglingLink", Dangling, false, false},
                      AtTheName{"linkLoop", LinkLoop, false, false},
                      AtTheName{"linkToDevice", LinkToDevice, false, false},
                      AtTheName{"linkToDirectory", LinkToDirectory, false, false},
                      AtTheName{"directory", Directory, false, false},
                      // Nothing of the player's is lost: a FIFO holds nothing to keep.
                      AtTheName{"fifo", Fifo, false, true}),
    [](const ::testing::TestParamInfo<AtTheName>& param) { return std::string(param.param.name); });

TEST(ReadSmallFile, AFileLargerThanTheLimitIsNotReadAtAll)
{
    test::TempDir dir;
    const fs::path file = dir.path() / "huge";
    // A gigabyte that costs nothing on disk: only its size is looked at.
    {
        const int fd = ::open(file.c_str(), O_CREAT | O_WRONLY, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, std::int64_t{1} << 30), 0);
        ::close(fd);
    }
    EXPECT_FALSE(ReadSmallFile(SystemFiles(), file, 64 * 1024).has_value());
    fs::resize_file(file, 64 * 1024);
    EXPECT_EQ(ReadSmallFile(SystemFiles(), file, 64 * 1024)->size(), 64u * 1024u);
    fs::resize_file(file, 64 * 1024 + 1);
    EXPECT_FALSE(ReadSmallFile(SystemFiles(), file, 64 * 1024).has_value());
}

TEST(ReplaceWholeFile, AReadOnlyFileIsLeftAlone)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes a read-only file all the same";
    test::TempDir dir;
    const fs::path file = dir.path() / "Ostrivan.env";
    test::WriteBytes(file, kOld);
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_FALSE(ReplaceWholeFile(SystemFiles(), file, kNew.data(), kNew.size()));
    EXPECT_EQ(test::ReadBytes(file), kOld);
}

// What a crash between writing and renaming left behind goes with the next replacement, and
// only that: a player's copy under a name of another form stays.
TEST(ReplaceWholeFile, RemovesItsOwnLeftoversOnly)
{
    test::TempDir dir;
    const fs::path file = dir.path() / "Ostrivan.env";
    const std::vector<std::string> leftovers = {"Ostrivan.env.aB3dE6gH", "Ostrivan.env.QWERTYU1",
                                                "Ostrivan.env.Zzzzzzzz"};
    const std::vector<std::string> kept = {
        "Ostrivan.env.20261220",  // a dated copy
        "Ostrivan.env.backup01",  // a named copy
        "Ostrivan.env.ABCDEFGH",  // capitals only
        "Ostrivan.env.aB3dE6g",   // too short
        "Ostrivan.env.aB3dE6gHi", // too long
        "Ostrivan.ini.aB3dE6gH",  // another file's
        "Ostrivan.env.Ab-dE6gH",  // not a letter or digit
    };
    for (const std::string& name : leftovers)
        test::WriteBytes(dir.path() / name, kOld);
    for (const std::string& name : kept)
        test::WriteBytes(dir.path() / name, kOld);
    // A link or a folder of the very form is the player's too.
    fs::create_symlink("Ostrivan.env.20261220", dir.path() / "Ostrivan.env.LinkLink");
    fs::create_directory(dir.path() / "Ostrivan.env.Folder12");

    ASSERT_TRUE(ReplaceWholeFile(SystemFiles(), file, kNew.data(), kNew.size()));
    std::set<std::string> expected(kept.begin(), kept.end());
    expected.insert({"Ostrivan.env", "Ostrivan.env.LinkLink", "Ostrivan.env.Folder12"});
    EXPECT_EQ(Tree(dir.path()), expected);
    EXPECT_EQ(test::ReadBytes(file), kNew);
}

// Every temporary name the replacement makes is one it would clear away after a crash.
TEST(ReplaceWholeFile, MakesOnlyNamesItRecognisesAsItsOwn)
{
    test::TempDir dir;
    const fs::path file = dir.path() / "Ostrivan.env";
    for (int i = 0; i < 200; ++i) {
        fs::path temp;
        ASSERT_NE(SystemFiles().createUnique(file, temp), nullptr);
    }
    ASSERT_EQ(Tree(dir.path()).size(), 200u);
    SystemFiles().removeLeftovers(file);
    EXPECT_TRUE(Tree(dir.path()).empty());
}

} // namespace
} // namespace ostrivan
