// The main window of an installed copy: its files go to the player's data directory, made by the
// first write, while a portable copy keeps writing beside itself; and Qt's own texts in Japanese.
#include "app/BoardView.h"
#include "app/DataLocation.h"
#include "app/FormMain.h"
#include "help/DialogAbout.h"
#include "history/PatternFiles.h"
#include "pieces/GameFixture.h"
#include "pieces/Pieces.h"
#include "platform/QtTranslation.h"
#include "platform/UserDataDir.h"
#include "support/ModalBoxes.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace ostrivan::test {
namespace {

namespace fs = std::filesystem;

// Board geometry in pixels of the board surface: cells are numbered from 1, so cell (column, row)
// has its top-left corner at kBoardCorner plus kPitch times (column - 1, row - 1).
constexpr int kPitch = 32;
const QPoint kBoardCorner{128, 40};

// Answers every message box with the same button.
class SameAnswer : public BoxAnswerer
{
public:
    explicit SameAnswer(QMessageBox::StandardButton answer)
    {
        // The answer is captured by value because the function runs later, when a box opens, after
        // this constructor's parameter is gone.
        choose([answer](const QMessageBox&) { return answer; });
    }
};

// Counts direct entries only, without descending into subdirectories. The directory must exist,
// since directory_iterator throws otherwise.
std::size_t EntryCount(const fs::path& dir)
{
    std::size_t n = 0;
    for ([[maybe_unused]] const fs::directory_entry& e : fs::directory_iterator(dir))
        ++n;
    return n;
}

// Tests call start() themselves, after SetUp(), so that each can pick the probe's answer and first
// prepare the disk or install a translation.
class InstalledWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Only the program directory is created here; xdg() stays absent so that a test can tell
        // whether the program made it.
        m_program = m_dir.path() / "bin";
        fs::create_directory(m_program);
        // Must be set before start(), which calls UserDataDirectory(); it also keeps the test out
        // of the real user's data.
        qputenv("XDG_DATA_HOME", QFile::encodeName(QString::fromStdString(xdg().string())));
        QCoreApplication::setApplicationName(QStringLiteral("ostrivan"));
    }
    void TearDown() override
    {
        m_window.reset();
        qunsetenv("XDG_DATA_HOME");
    }

    fs::path xdg() const { return m_dir.path() / "xdg"; }

    // The window over the directory main() would choose, the probe answering `writable`.
    void start(bool writable)
    {
        // The fixed probe replaces a real write check, so the choice does not depend on the
        // permissions of the temporary directory: true gives m_program, false the user data
        // directory.
        m_data = ChooseDataDirectory(
            m_program, [writable](const fs::path&) { return writable; }, UserDataDirectory());
        m_window = std::make_unique<FormMain>(m_data);
        m_window->setClock([] { return 36586.5; });
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Needs start() first. The cells are written before PieceLayoutFromBoard() because the pieces
    // are laid out from them.
    void layOutSolution()
    {
        m_window->game().board.cells = testing::kSolution;
        PieceLayoutFromBoard(m_window->game());
    }

    // trigger() runs the connected slots before it returns, so a SameAnswer must already exist
    // when the action opens a message box.
    void choose(const char* name)
    {
        auto* action = m_window->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }

    // A left click in the middle of board cell (column, row), through the window's own events.
    void clickCell(int column, int row)
    {
        BoardView* surface = m_window->surface();
        // Cell (2, 1) gives 128 + 32 + 16 = 176 across and 40 + 0 + 16 = 56 down. The events go to
        // the top-level window, hence the mapping from surface to window coordinates.
        const QPoint inSurface =
            kBoardCorner + QPoint(kPitch * (column - 1) + 16, kPitch * (row - 1) + 16);
        const QPoint at = surface->mapTo(m_window.get(), inSurface);
        QTest::mousePress(m_window->windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(m_window->windowHandle(), Qt::LeftButton, {}, at);
    }

    TempDir m_dir;
    fs::path m_program;
    fs::path m_data;
    std::unique_ptr<FormMain> m_window;
};

TEST_F(InstalledWindow, RegistrationLandsInTheDataDirectoryMadeByTheFirstWrite)
{
    start(false);
    EXPECT_EQ(m_data, xdg() / "ostrivan");
    // Checked before the save, as afterwards the directory exists either way.
    EXPECT_FALSE(fs::exists(xdg())) << "made at start-up";

    SameAnswer boxes(QMessageBox::Ok);
    layOutSolution();
    choose("MenuPatternSave");
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral(" 1番目の新しいパターンとして登録しました")});
    // A single record takes one byte for each of the 60 board cells.
    EXPECT_EQ(fs::file_size(xdg() / "ostrivan" / kRecordFileName), 60u);
    EXPECT_EQ(fs::file_size(xdg() / "ostrivan" / kListFileName), 8u);
    EXPECT_EQ(EntryCount(m_program), 0u);
}

TEST_F(InstalledWindow, PortableCopyWritesBesideItself)
{
    start(true);
    EXPECT_EQ(m_data, m_program);
    SameAnswer boxes(QMessageBox::Ok);
    layOutSolution();
    choose("MenuPatternSave");
    EXPECT_EQ(fs::file_size(m_program / kRecordFileName), 60u);
    EXPECT_EQ(fs::file_size(m_program / kListFileName), 8u);
    EXPECT_FALSE(fs::exists(xdg()));
}

TEST_F(InstalledWindow, MessageNamesTheDataDirectoryThatCouldNotBeMade)
{
    // A file where the data directory's parent should be: not even root can make it.
    WriteBytes(xdg(), {0});
    start(false);
    SameAnswer boxes(QMessageBox::Ok);
    layOutSolution();
    choose("MenuPatternSave");
    const fs::path record = xdg() / "ostrivan" / kRecordFileName;
    // Comparing the whole list also proves that no success message follows the failure.
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("File Can't Open :") +
                                       QString::fromStdString(record.string())});
}

TEST(QtTranslation, MissingTranslationLeavesQtsOwnTexts)
{
    TempDir empty;
    // Compared with the earlier text rather than a literal, because a Japanese translation may
    // already be installed on the same qApp by another test.
    const QString before = QCoreApplication::translate("QPlatformTheme", "Cancel");
    EXPECT_FALSE(InstallQtJapanese(*qApp, QString::fromStdString(empty.path().string())));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), before);
}

class JapaneseQtTexts : public InstalledWindow
{
protected:
    void SetUp() override
    {
        InstalledWindow::SetUp();
        // Installed before start() builds the window. A fatal failure in SetUp() makes the test
        // body be skipped.
        ASSERT_TRUE(InstallQtJapanese(*qApp)) << "Qt's Japanese translation is not installed";
    }
};

TEST_F(JapaneseQtTexts, CompletionQuestionOffersOkAndJapaneseCancel)
{
    start(true);
    layOutSolution();
    // Must exist before the second click, which raises the question; Cancel is what keeps the
    // record file from being written.
    SameAnswer boxes(QMessageBox::Cancel);
    // A click lifts piece 3 off cell (2, 1); the next puts it back and completes the board.
    clickCell(2, 1);
    ASSERT_FALSE(m_window->game().piece(3).OnBoard);
    clickCell(2, 1);
    // Lets the event loop run, so the question may also appear after the click has been handled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }));
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("完成です。ﾊﾟﾀｰﾝを登録しますか？")});
    EXPECT_EQ(boxes.buttonTexts, (QStringList{QStringLiteral("OK"), QStringLiteral("キャンセル")}));
    EXPECT_FALSE(fs::exists(m_program / kRecordFileName));
}

TEST_F(JapaneseQtTexts, HowToPlayTextMenuIsJapanese)
{
    start(true);
    choose("MenuAppHowto");
    DialogAbout* dialog = m_window->howToPlayDialog();
    ASSERT_NE(dialog, nullptr);
    auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    ASSERT_NE(text, nullptr);
    // The caller owns the menu that createStandardContextMenu() returns.
    const std::unique_ptr<QMenu> menu(text->createStandardContextMenu());
    QStringList captions;
    // A caption may carry its shortcut after a tab; only the part before it is kept, so the
    // comparison does not depend on key names.
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator())
            captions << a->text().section(u'\t', 0, 0);
    }
    EXPECT_TRUE(captions.contains(QStringLiteral("コピー(&C)")))
        << captions.join(u' ').toStdString();
    EXPECT_TRUE(captions.contains(QStringLiteral("すべてを選択")))
        << captions.join(u' ').toStdString();
}

} // namespace
} // namespace ostrivan::test
