// The options remembered in Ostrivan.ini, against whatever stands at its name.
#include "app/BoardView.h"
#include "app/FormMain.h"
#include "app/SettingsFile.h"
#include "board/BoardCatalogue.h"
#include "platform/DialogZoom.h"
#include "support/TempDir.h"

#include <QAction>
#include <QElapsedTimer>
#include <QObject>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace ostrivan {
namespace {

namespace fs = std::filesystem;

// The tests put text, or something that is not a regular file, at Ostrivan.ini in a temporary
// folder, build options from it, trigger them and compare what the file then holds, down to the
// last byte. Stored state is read back through a newly built action or window, because an existing
// one already carries the state in memory. Two of the tests also time the first read, so that a
// blocking open or a full read of a huge file shows up.
std::string Text(const fs::path& file)
{
    const std::vector<std::uint8_t> bytes = test::ReadBytes(file);
    return {bytes.begin(), bytes.end()};
}

// The bytes go out unchanged, so a test can store text that is not valid UTF-8.
void Write(const fs::path& file, const std::string& text)
{
    test::WriteBytes(file, {text.begin(), text.end()});
}

class SettingsFileTest : public ::testing::Test
{
protected:
    // Each call builds another action from a fresh StoredSettings, so calling it again after a
    // trigger checks what reached the file.
    QAction* option(const char* key = "Options/A")
    {
        return NewOptionAction(&m_owner, "MenuA", QStringLiteral("A"), StoredSettings(m_dir.path()),
                               key);
    }
    fs::path ini() const { return m_dir.path() / "Ostrivan.ini"; }

    test::TempDir m_dir;
    // Declared after m_dir, so it is destroyed first, while the folder object still exists.
    QObject m_owner;
};

TEST_F(SettingsFileTest, AnOptionStartsAsStoredAndStoresEachChange)
{
    Write(ini(), "; my notes\n[Options]\nA=true\n");
    QAction* a = option();
    EXPECT_TRUE(a->isChecked());
    a->trigger();
    EXPECT_EQ(Text(ini()), "; my notes\n[Options]\nA=false\n");
    // B has no line in the file yet, so it starts unchecked, and its first change adds a line
    // after A.
    QAction* b = option("Options/B");
    EXPECT_FALSE(b->isChecked());
    b->trigger();
    EXPECT_EQ(Text(ini()), "; my notes\n[Options]\nA=false\nB=true\n");
    EXPECT_FALSE(option()->isChecked());
    EXPECT_TRUE(option("Options/B")->isChecked());
    // Qt's lock file is no part of it.
    EXPECT_FALSE(fs::exists(m_dir.path() / "Ostrivan.ini.lock"));
}

// A window takes every option's first state from the one file it read at its start, each as
// stored; the next window finds what the first one's changes stored.
TEST_F(SettingsFileTest, AWindowStartsWithEveryOptionAsStored)
{
    Write(ini(), "[Options]\nBoard=5x12\nZoom=2\nShowLetters=true\nKeepPiecesInside=true\n"
                 "ShowSolutionCount=true\nShowPlayTime=true\nKeepPositionAtExit=true\n");
    const char* const options[] = {"MenuLetters", "MenuKeepInside", "MenuSolutionCount",
                                   "MenuPlayTime", "MenuKeepPosition"};
    {
        // The scope destroys this window before the next one is built, so the changed letters
        // option has to travel through the file.
        FormMain window(m_dir.path());
        for (const char* name : options) {
            auto* item = window.findChild<QAction*>(QLatin1String(name));
            ASSERT_NE(item, nullptr) << name;
            EXPECT_TRUE(item->isChecked()) << name;
        }
        EXPECT_EQ(window.surface()->zoom(), 2);
        EXPECT_EQ(window.surface()->game().board.outline(), kBoard5x12);
        window.findChild<QAction*>(QStringLiteral("MenuLetters"))->trigger();
    }
    FormMain next(m_dir.path());
    EXPECT_FALSE(next.findChild<QAction*>(QStringLiteral("MenuLetters"))->isChecked());
    EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("MenuPlayTime"))->isChecked());
    EXPECT_EQ(next.surface()->zoom(), 2);
    // The dialogs follow the stored zoom for the whole process.
    SetDialogZoom(1);
}

TEST_F(SettingsFileTest, AFifoAtTheNameGivesTheDefaultsAtOnceAndGivesWayToTheFirstChange)
{
    // A plain blocking open for reading would wait on a FIFO until some writer opened it.
    ASSERT_EQ(::mkfifo(ini().c_str(), 0600), 0);
    QElapsedTimer clock;
    clock.start();
    QAction* a = option();
    EXPECT_FALSE(a->isChecked());
    EXPECT_LT(clock.elapsed(), 1000);
    a->trigger();
    EXPECT_TRUE(fs::is_regular_file(ini()));
    EXPECT_TRUE(option()->isChecked());
}

TEST_F(SettingsFileTest, AnythingAtTheLockFilesNameIsLeftAlone)
{
    // The settings file carries over between rounds while A flips each time, unchecked, checked,
    // unchecked, so the check below compares with the state before the trigger.
    for (const char* kind : {"directory", "fifo", "dangling"}) {
        SCOPED_TRACE(kind);
        const fs::path lock = m_dir.path() / "Ostrivan.ini.lock";
        fs::remove_all(lock);
        if (std::string(kind) == "directory")
            fs::create_directory(lock);
        else if (std::string(kind) == "fifo")
            ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);
        else
            fs::create_symlink(m_dir.path() / "nowhere", lock);
        QAction* a = option();
        const bool was = a->isChecked();
        a->trigger();
        EXPECT_EQ(option()->isChecked(), !was);
        // Creating a file through the dangling link would have made its target appear here.
        EXPECT_FALSE(fs::exists(m_dir.path() / "nowhere"));
    }
}

TEST_F(SettingsFileTest, AHugeFileIsIgnoredAndReplacedOnlyWhenAnOptionChanges)
{
    {
        Write(ini(), "[Options]\nA=true\n");
        const int fd = ::open(ini().c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        // Growing the file to 1 GiB keeps the valid A=true at its front, so an unchecked option
        // means the content was ignored.
        ASSERT_EQ(::ftruncate(fd, std::int64_t{1} << 30), 0);
        ::close(fd);
    }
    QElapsedTimer clock;
    clock.start();
    QAction* a = option();
    EXPECT_FALSE(a->isChecked());
    EXPECT_LT(clock.elapsed(), 1000);
    // Building the option must not write; the size changes only after the trigger.
    EXPECT_EQ(fs::file_size(ini()), std::uintmax_t{1} << 30);
    a->trigger();
    EXPECT_EQ(Text(ini()), "[Options]\nA=true\n");
}

TEST_F(SettingsFileTest, AFolderWhoseNameIsNotUtf8KeepsTheFile)
{
    // Neither \xe9 before j nor a final \xe0 is valid UTF-8, so a round trip through text would
    // change the name.
    const fs::path folder = m_dir.path() / std::string("d\xe9j\xe0");
    fs::create_directory(folder);
    QObject owner;
    QAction* a =
        NewOptionAction(&owner, "MenuA", QStringLiteral("A"), StoredSettings(folder), "Options/A");
    a->trigger();
    EXPECT_EQ(Text(folder / "Ostrivan.ini"), "[Options]\nA=true\n");
    // No second folder, with the name turned into text and back.
    std::vector<fs::path> entries;
    for (const fs::directory_entry& e : fs::directory_iterator(m_dir.path()))
        entries.push_back(e.path());
    // A single entry also shows that nothing was written beside the folder.
    EXPECT_EQ(entries, std::vector<fs::path>{folder});
    EXPECT_TRUE(
        NewOptionAction(&owner, "MenuA", QStringLiteral("A"), StoredSettings(folder), "Options/A")
            ->isChecked());
}

TEST_F(SettingsFileTest, ValuesOtherThanFlags)
{
    EXPECT_EQ(SettingValue(m_dir.path(), "Options/Language", QStringLiteral("auto")),
              QStringLiteral("auto"));
    ASSERT_TRUE(StoreSettingValue(m_dir.path(), "Options/Language", QStringLiteral("日本語")));
    EXPECT_EQ(SettingValue(m_dir.path(), "Options/Language"), QStringLiteral("日本語"));
    // The byte \xff never occurs in UTF-8, so the caller gets its fallback instead of garbled
    // text.
    Write(ini(), "[Options]\nLanguage=\xff\n");
    EXPECT_EQ(SettingValue(m_dir.path(), "Options/Language", QStringLiteral("auto")),
              QStringLiteral("auto"));
}

} // namespace
} // namespace ostrivan
