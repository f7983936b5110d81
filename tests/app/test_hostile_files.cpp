// Whatever stands at the name of one of the game's files (a FIFO, a folder, a dangling link, a
// link to a device), the whole game goes on: its window appears, both options toggle, a colour
// save and a registration answer at once, and nothing outside the data folder is made or
// changed. Each case runs in a child process of its own under a watchdog, so a case that hangs
// fails instead of stopping the suite.
#include "app/FormMain.h"
#include "support/ModalBoxes.h"
#include "support/TempDir.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

namespace ostrivan {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCaseVariable = "OSTRIVAN_HOSTILE_DATA";
// The longest any step may take.
constexpr qint64 kAnswerMs = 1000;

std::set<std::string> Names(const fs::path& dir)
{
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

struct Hostile
{
    const char* kind;
    const char* file;
};

void Make(const Hostile& h, const fs::path& data, const fs::path& outside)
{
    const fs::path at = data / h.file;
    const std::string kind = h.kind;
    if (kind == "fifo")
        ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
    else if (kind == "directory")
        fs::create_directory(at);
    else if (kind == "danglingLink")
        fs::create_symlink(outside / "missing", at);
    else
        fs::create_symlink("/dev/null", at);
}

class HostileFiles : public ::testing::TestWithParam<Hostile>
{
};

TEST_P(HostileFiles, TheGameGoesOnAndKeepsToItsFolder)
{
    if (qEnvironmentVariableIsSet(kCaseVariable))
        GTEST_SKIP() << "in the child";
    test::TempDir dir;
    const fs::path data = dir.path() / "data";
    const fs::path outside = dir.path() / "outside";
    fs::create_directory(data);
    fs::create_directory(outside);
    Make(GetParam(), data, outside);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kCaseVariable), QFile::decodeName(data.c_str()));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=HostileChild.PlaysThroughEverything")});
    // The watchdog: far more than the steps need, under a sanitizer on a busy machine too.
    const bool finished = child.waitForFinished(60000);
    if (!finished)
        child.kill();
    const std::string output = child.readAll().toStdString();
    ASSERT_TRUE(finished) << "the game hung:\n" << output;
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    // Nothing made behind a link, and nothing beside the two folders.
    EXPECT_TRUE(Names(outside).empty());
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"data", "outside"}));
    struct stat st = {};
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

std::vector<Hostile> Cases()
{
    std::vector<Hostile> cases;
    for (const char* kind : {"fifo", "directory", "danglingLink", "linkToDevice"}) {
        for (const char* file :
             {"Ostrivan.ini", "Ostrivan.ini.lock", "Ostrivan.env", "Ostrivan.rec", "Ostrivan.lst"})
            cases.push_back({kind, file});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, HostileFiles, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Hostile>& param) {
                             std::string name =
                                 std::string(param.param.kind) + "_" + param.param.file;
                             for (char& c : name) {
                                 if (c == '.')
                                     c = '_';
                             }
                             return name;
                         });

// The child's part, over the folder the parent prepared.
TEST(HostileChild, PlaysThroughEverything)
{
    if (!qEnvironmentVariableIsSet(kCaseVariable))
        GTEST_SKIP() << "run by HostileFiles in a child process";
    const fs::path data(QFile::encodeName(qEnvironmentVariable(kCaseVariable)).toStdString());
    test::BoxAnswerer boxes;
    FormMain window(data);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto action = [&window](const char* name) {
        QAction* a = window.findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    };
    QElapsedTimer clock;

    for (const char* option : {"MenuSolutionCount", "MenuKeepInside"}) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool was = action(option)->isChecked();
            clock.start();
            action(option)->trigger();
            EXPECT_LT(clock.elapsed(), kAnswerMs) << option;
            EXPECT_NE(action(option)->isChecked(), was) << option;
        }
    }

    qint64 saving = -1;
    boxes.onDialog([&](QDialog& dialog) {
        auto* save = dialog.findChild<QPushButton*>(QStringLiteral("BtnSave"));
        auto* close = dialog.findChild<QPushButton*>(QStringLiteral("BtnClose"));
        if (save == nullptr || close == nullptr) {
            dialog.reject();
            return;
        }
        QElapsedTimer saveClock;
        saveClock.start();
        save->click();
        saving = saveClock.elapsed();
        close->click();
    });
    action("MenuColor")->trigger();
    // The dialog may be shown without a loop of its own: its handler then runs from here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return saving >= 0; }, 30000))
        << "the colour dialog was not shown";
    boxes.onDialog({});
    EXPECT_LT(saving, kAnswerMs);

    // A complete board by the hints, then registered from the menu.
    ASSERT_TRUE(QTest::qWaitFor([&] { return action("MenuHint")->isEnabled(); }, 30000));
    const qsizetype beforeHints = boxes.texts.size();
    boxes.plan(QMessageBox::Cancel);
    for (int n = 0; n < 12; ++n)
        action("MenuHint")->trigger();
    // The completion question, answered Cancel.
    ASSERT_TRUE(boxes.waitForTexts(beforeHints + 1));
    EXPECT_EQ(boxes.texts.back(), QStringLiteral("完成です。ﾊﾟﾀｰﾝを登録しますか？"));
    const qsizetype before = boxes.texts.size();
    clock.start();
    action("MenuPatternSave")->trigger();
    EXPECT_LT(clock.elapsed(), kAnswerMs);
    ASSERT_EQ(boxes.texts.size(), before + 1) << boxes.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(
        boxes.texts.back().endsWith(QStringLiteral("番目の新しいパターンとして登録しました")) ||
        boxes.texts.back().startsWith(QStringLiteral("File Can't Open :")))
        << boxes.texts.back().toStdString();
    EXPECT_TRUE(boxes.unexpected.isEmpty());
}

} // namespace
} // namespace ostrivan
