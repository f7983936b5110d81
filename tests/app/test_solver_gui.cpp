// The solver on the real main window: the option and its status bar, the counts after real
// drops and lifts, and the hint from the menu and its shortcut.
#include "app/PlayWindowFixture.h"
#include "app/TilingService.h"
#include "history/PatternFiles.h"
#include "solver/Completions.h"
#include "solver/GamePosition.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QSettings>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace ostrivan::test {
namespace {

const QString kCounting = QStringLiteral("計算中…");
const QString kNoCompletion = QStringLiteral("この配置からは完成できません");
const QString kQuestion = QStringLiteral("完成です。ﾊﾟﾀｰﾝを登録しますか？");
const QString kAllOpen = QStringLiteral("完成できる配置: 9356 通り (未登録 9356)");

class SolverWindow : public PlayWindow
{
protected:
    QLabel* statusText()
    {
        return m_window->findChild<QLabel*>(QStringLiteral("SolverStatusText"));
    }
    QStatusBar* statusBar()
    {
        return m_window->findChild<QStatusBar*>(QStringLiteral("SolverStatusBar"));
    }
    void showCounts()
    {
        QAction* option = action("MenuSolutionCount");
        if (!option->isChecked())
            option->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return statusText()->text() != kCounting; }, 120000));
    }
    // The status line once the registered records have been read again.
    void expectStatus(const QString& text)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return statusText()->text() == text; }, 30000))
            << statusText()->text().toStdString() << " instead of " << text.toStdString();
    }
    // The hint is enabled once the tilings are ready (and a piece is loose).
    void waitForHint()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return action("MenuHint")->isEnabled(); }, 120000));
    }
    // The text the status line must show for the game's position, counted by the solver alone.
    QString expectedText()
    {
        const std::shared_ptr<const Tilings> tilings = TilingService::instance().tilings();
        const CompletionCount count =
            CountCompletions(*tilings, RegisteredTilings(*tilings), PlacedPosition(game()));
        if (count.total == 0)
            return kNoCompletion;
        return QStringLiteral("完成できる配置: %1 通り (未登録 %2)")
            .arg(count.total)
            .arg(count.unregistered);
    }
    QString accessibleText(QWidget* widget)
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face != nullptr ? face->text(QAccessible::Name) : QString();
    }
    // The cross's box at the top-left cell: its centre in (2, 2) cuts the corner cell off.
    void cutTheCornerOff()
    {
        drag(1, SnapPoint(1, 1));
        ASSERT_TRUE(game().piece(1).OnBoard);
    }
};

TEST_F(SolverWindow, TheOptionIsOffByDefaultAndItsBarOnlyAddsToTheWindow)
{
    QAction* option = action("MenuSolutionCount");
    ASSERT_TRUE(option->isCheckable());
    EXPECT_FALSE(option->isChecked());
    // Not shown; nor made, until it is.
    EXPECT_TRUE(statusBar() == nullptr || !statusBar()->isVisible());
    const QSize before = m_window->size();
    const QRect client = surface()->geometry();
    const QImage pixels = grabSurface();
    EXPECT_EQ(client.size(), QSize(589, 428));

    option->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_window->size() != before; }, 5000));
    EXPECT_TRUE(statusBar()->isVisible());
    EXPECT_EQ(m_window->size(), before + QSize(0, statusBar()->height()));
    EXPECT_GT(statusBar()->height(), 0);
    EXPECT_EQ(statusBar()->geometry().top(), client.bottom() + 1);
    EXPECT_EQ(surface()->geometry(), client);
    EXPECT_EQ(grabSurface(), pixels);

    option->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_window->size() == before; }, 5000));
    EXPECT_FALSE(statusBar()->isVisible());
    EXPECT_EQ(surface()->geometry(), client);

    // Remembered in the settings file only; the colour file keeps to itself.
    option->trigger();
    const QString ini = QString::fromStdString((m_dir.path() / "Ostrivan.ini").string());
    EXPECT_TRUE(QSettings(ini, QSettings::IniFormat).value("Options/ShowSolutionCount").toBool());
    EXPECT_FALSE(std::filesystem::exists(m_dir.path() / "Ostrivan.env"));
    FormMain again(m_dir.path());
    EXPECT_TRUE(again.findChild<QAction*>(QStringLiteral("MenuSolutionCount"))->isChecked());
    EXPECT_FALSE(again.findChild<QStatusBar*>(QStringLiteral("SolverStatusBar"))->isHidden());
}

TEST_F(SolverWindow, TheStatusLineFollowsDropsAndLifts)
{
    showCounts();
    EXPECT_EQ(statusText()->text(), kAllOpen);
    EXPECT_EQ(accessibleText(statusText()), kAllOpen);

    cutTheCornerOff();
    EXPECT_EQ(statusText()->text(), kNoCompletion);
    EXPECT_EQ(accessibleText(statusText()), kNoCompletion);

    // A click lifts the cross; lying loose over the board it counts for nothing.
    click(pointOn(1));
    ASSERT_FALSE(game().piece(1).OnBoard);
    ASSERT_EQ(game().SelPiece, 1);
    EXPECT_EQ(statusText()->text(), kAllOpen);

    // Down one column further its centre lies in (3, 2), from where the board can be finished.
    drag(1, SnapPoint(2, 1));
    ASSERT_TRUE(game().piece(1).OnBoard);
    const QString text = statusText()->text();
    EXPECT_EQ(text, expectedText());
    EXPECT_TRUE(text.startsWith(QStringLiteral("完成できる配置: "))) << text.toStdString();

    // And the row of five beside it, then a new game.
    drag(2, SnapPoint(5, 6));
    ASSERT_TRUE(game().piece(2).OnBoard);
    EXPECT_EQ(statusText()->text(), expectedText());
    action("GameNew")->trigger();
    EXPECT_EQ(statusText()->text(), kAllOpen);
}

TEST_F(SolverWindow, AHintWithoutCompletionSaysSoAndChangesNothing)
{
    cutTheCornerOff();
    waitForHint();
    const CellArray board = game().board.cells;
    const std::array<PieceInfo, kPieceCount> pieces = game().pieces;
    std::vector<QPoint> corners;
    for (int n = 1; n <= kPieceCount; ++n)
        corners.push_back(corner(n));

    action("MenuHint")->trigger();
    ASSERT_TRUE(m_boxes.waitForTexts(1));
    // Taking the cross off again leaves the empty board and all its tilings.
    EXPECT_EQ(m_boxes.texts,
              QStringList{kNoCompletion +
                          QStringLiteral("\nピース 1 (X) を外すと 9356 通りに完成できます")});
    EXPECT_EQ(m_boxes.captions, QStringList{QStringLiteral("Ostrivan Packing")});
    EXPECT_EQ(game().board.cells, board);
    EXPECT_EQ(game().pieces, pieces);
    for (int n = 1; n <= kPieceCount; ++n)
        EXPECT_EQ(corner(n), corners[static_cast<std::size_t>(n - 1)]) << n;
}

TEST_F(SolverWindow, HintsFinishTheBoardAndTheCompletionQuestionFollows)
{
    showCounts();
    waitForHint();
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));

    // The first through its shortcut: one piece laid flat, without shadow, in its colour.
    QTest::keyClick(m_window.get(), Qt::Key_H, Qt::ControlModifier);
    ASSERT_EQ(PieceCountLoose(game()), 11);
    int laid = 0;
    for (int n = 1; n <= kPieceCount; ++n) {
        if (game().piece(n).OnBoard)
            laid = n;
    }
    ASSERT_NE(laid, 0);
    EXPECT_FALSE(raised(laid));
    EXPECT_FALSE(shadowShown(laid));
    EXPECT_EQ(game().SelPiece, 0);
    const QImage image = grabSurface();
    const std::pair<int, int> cell = *cellsOf(laid).begin();
    EXPECT_EQ(at(image, kBoardX + 1 + (cell.first - 1) * kPitchPx + 15,
                 kBoardY + 1 + (cell.second - 1) * kPitchPx + 15),
              pieceRgb(laid));
    EXPECT_EQ(statusText()->text(), expectedText());

    for (int loose = 10; loose >= 1; --loose) {
        action("MenuHint")->trigger();
        ASSERT_EQ(PieceCountLoose(game()), loose);
        EXPECT_NE(statusText()->text(), kNoCompletion);
    }
    EXPECT_TRUE(m_boxes.texts.isEmpty());

    m_boxes.plan(QMessageBox::Ok);
    action("MenuHint")->trigger();
    ASSERT_EQ(PieceCountLoose(game()), 0);
    EXPECT_FALSE(action("MenuHint")->isEnabled());
    ASSERT_TRUE(m_boxes.waitForTexts(2));
    EXPECT_EQ(m_boxes.texts,
              (QStringList{kQuestion, QStringLiteral(" 1番目の新しいパターンとして登録しました")}));
    EXPECT_TRUE(PatternIsComplete(game().board.cells));
    // A complete board says so, registered or not.
    expectStatus(QStringLiteral("完成"));
}

TEST_F(SolverWindow, AHintInTheMiddleOfADragDoesNothing)
{
    waitForHint();
    const QPoint at = pointOn(2);
    const QPoint grip = at - corner(2);
    dragFrom(2, at, SnapPoint(1, 1), false);
    action("MenuHint")->trigger();
    EXPECT_EQ(PieceCountLoose(game()), 12);
    EXPECT_EQ(game().SelPiece, 2);
    EXPECT_TRUE(m_boxes.texts.isEmpty());

    // The drag goes on as if nothing had been asked.
    release(SnapPoint(1, 1) + grip);
    EXPECT_TRUE(game().piece(2).OnBoard);
    action("MenuHint")->trigger();
    EXPECT_EQ(PieceCountLoose(game()), 10);
    EXPECT_TRUE(m_boxes.texts.isEmpty());
}

TEST_F(SolverWindow, APatternShownFromTheHistoryIsCountedAtOnce)
{
    showCounts();
    const std::shared_ptr<const Tilings> tilings = TilingService::instance().tilings();
    const Pattern stored = tilings->pattern(321);
    WriteBytes(m_dir.path() / kRecordFileName, {stored.begin(), stored.end()});
    WriteBytes(m_dir.path() / kListFileName, std::vector<std::uint8_t>(8, 0));
    action("GameNew")->trigger();
    expectStatus(QStringLiteral("完成できる配置: 9356 通り (未登録 9352)"));

    QString whileShown;
    m_boxes.onDialog([&](QDialog& dialog) {
        auto* list = dialog.findChild<QListView*>(QStringLiteral("ListHist"));
        list->setCurrentIndex(list->model()->index(0, 0));
        whileShown = statusText()->text();
        dialog.reject();
    });
    action("MenuPatternRef")->trigger();
    m_boxes.onDialog({});
    EXPECT_EQ(game().board.cells, stored);
    EXPECT_EQ(whileShown, QStringLiteral("完成"));
}

TEST_F(SolverWindow, ADamagedHistoryStillGivesCounts)
{
    std::filesystem::create_directory(m_dir.path() / kRecordFileName);
    showCounts();
    EXPECT_EQ(statusText()->text(), kAllOpen);
    std::filesystem::remove(m_dir.path() / kRecordFileName);
    WriteBytes(m_dir.path() / kRecordFileName, std::vector<std::uint8_t>(130, 0xEE));
    WriteBytes(m_dir.path() / kListFileName, std::vector<std::uint8_t>(16, 0));
    action("GameNew")->trigger();
    expectStatus(kAllOpen);
}

// While the records are read again after a change of the files, the status line says so rather
// than take the old count for the new files.
TEST_F(SolverWindow, ChangedRecordsAreReadOffTheWindowsThread)
{
    showCounts();
    waitForHint();
    const Pattern stored = TilingService::instance().tilings()->pattern(42);
    // A long history that takes a while to read: one solution, then a million empty records.
    constexpr std::uintmax_t kRecords = 1000001;
    WriteBytes(m_dir.path() / kRecordFileName, {stored.begin(), stored.end()});
    std::filesystem::resize_file(m_dir.path() / kRecordFileName, kRecords * kRecordSize);
    WriteBytes(m_dir.path() / kListFileName, {});
    std::filesystem::resize_file(m_dir.path() / kListFileName, kRecords * kEntrySize);
    action("GameNew")->trigger();
    EXPECT_EQ(statusText()->text(), kCounting);
    expectStatus(QStringLiteral("完成できる配置: 9356 通り (未登録 9352)"));
    EXPECT_TRUE(action("MenuHint")->isEnabled());
}

// A crash between the two writes of a registration leaves a record without its entry. Such a
// record is not registered, for registration, the status line and the hint alike.
TEST_F(SolverWindow, ARecordWithoutItsEntryCountsTheSameEverywhere)
{
    showCounts();
    waitForHint();
    // Where twelve hints lead with nothing registered.
    m_boxes.plan(QMessageBox::Cancel);
    for (int n = 0; n < kPieceCount; ++n)
        action("MenuHint")->trigger();
    ASSERT_EQ(PieceCountLoose(game()), 0);
    ASSERT_TRUE(m_boxes.waitForTexts(1));
    const CellArray led = game().board.cells;
    ASSERT_FALSE(std::filesystem::exists(m_dir.path() / kRecordFileName));

    // That very pattern stored, but its date never written.
    WriteBytes(m_dir.path() / kRecordFileName, {led.begin(), led.end()});
    WriteBytes(m_dir.path() / kListFileName, {});
    action("GameNew")->trigger();
    expectStatus(kAllOpen);
    waitForHint();
    // The hint, like the status line, still takes it for unregistered and leads there again.
    m_boxes.plan(QMessageBox::Ok);
    for (int n = 0; n < kPieceCount; ++n)
        action("MenuHint")->trigger();
    ASSERT_TRUE(m_boxes.waitForTexts(3));
    EXPECT_EQ(game().board.cells, led);
    // And registration stores it as the first.
    EXPECT_EQ(m_boxes.texts.mid(1),
              (QStringList{kQuestion, QStringLiteral(" 1番目の新しいパターンとして登録しました")}));
    expectStatus(QStringLiteral("完成"));
}

} // namespace
} // namespace ostrivan::test
