// The boards other than the standard one, through the real main window: the choice in the
// Options menu, the window and tray each board gets, drops refused on a blocked cell, undo back
// to the old board, and whole solutions laid by real mouse input and registered.
#include "app/BoardMenu.h"
#include "app/PatternPlayer.h"
#include "app/SettingsFile.h"
#include "app/TilingService.h"
#include "history/DialogGallery.h"
#include "history/DialogHist.h"
#include "history/PatternFiles.h"
#include "pieces/BoardSolutions.h"
#include "support/RunUntilQuit.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>

namespace ostrivan::test {
namespace {

using ostrivan::testing::SolutionsOf;

class BoardsGui : public PatternPlayer
{
protected:
    QMenu* boardMenu() { return m_window->findChild<QMenu*>(QStringLiteral("MenuBoard")); }
    QAction* boardItem(const char* tag)
    {
        return m_window->findChild<QAction*>(QStringLiteral("MenuBoard") +
                                             QString::fromLatin1(tag));
    }
    // What the menu shows checked, by the items' tags.
    std::string checkedBoard()
    {
        std::string checked;
        for (const BoardKind& kind : kBoardKinds) {
            if (boardItem(std::string(kind.tag).c_str())->isChecked())
                checked += std::string(checked.empty() ? "" : ",") + std::string(kind.tag);
        }
        return checked;
    }
    void choose(const char* tag)
    {
        boardItem(tag)->trigger();
        QCoreApplication::processEvents();
    }
    bool exists(const std::string& name) { return std::filesystem::exists(m_dir.path() / name); }
};

TEST_F(BoardsGui, TheOptionsMenuOffersTheFiveBoardsWithTheStandardOneChecked)
{
    QMenu* options = m_window->findChild<QMenu*>(QStringLiteral("MenuOpt"));
    ASSERT_NE(options, nullptr);
    // After every item that was there before.
    EXPECT_EQ(options->actions().back()->menu(), boardMenu());
    EXPECT_EQ(boardMenu()->title(), QStringLiteral("盤の形(&B)"));
    QStringList items;
    for (QAction* item : boardMenu()->actions())
        items << item->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("6×10 (標準)"), QStringLiteral("5×12"),
                                  QStringLiteral("4×15"), QStringLiteral("3×20"),
                                  QStringLiteral("8×8 (中央に穴)")}));
    EXPECT_EQ(checkedBoard(), "6x10");
    EXPECT_EQ(surface()->size(), QSize(589, 428));
}

TEST_F(BoardsGui, AnotherBoardIsANewGameThereAndOneUndoGoesBack)
{
    // A piece on the standard board first, so going back shows the old position.
    const Pattern standard = SolutionsOf(kStandardBoard).first;
    layPiece(standard, 2);
    ASSERT_TRUE(game().piece(2).OnBoard);
    const PositionSnapshot before = PositionCapture(game());

    choose("3x20");
    EXPECT_EQ(game().board.outline(), kBoard3x20);
    EXPECT_EQ(checkedBoard(), "3x20");
    EXPECT_EQ(SettingValue(m_dir.path(), "Options/Board"), QStringLiteral("3x20"));
    EXPECT_EQ(surface()->size(), QSize(game().layout.clientWidth, game().layout.clientHeight));
    EXPECT_EQ(m_window->historyFiles().recordFile(), m_dir.path() / "Ostrivan-3x20.rec");
    for (int n = 1; n <= kPieceCount; ++n) {
        EXPECT_FALSE(game().piece(n).OnBoard) << n;
        const PointF& tray = game().layout.tray[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(game().piece(n).Left, tray.x) << n;
        EXPECT_EQ(game().piece(n).Top, tray.y) << n;
    }

    QAction* undo = m_window->findChild<QAction*>(QStringLiteral("MenuUndo"));
    QAction* redo = m_window->findChild<QAction*>(QStringLiteral("MenuRedo"));
    undo->trigger();
    EXPECT_EQ(game().board.outline(), kStandardBoard);
    EXPECT_EQ(PositionCapture(game()), before);
    EXPECT_EQ(checkedBoard(), "6x10");
    EXPECT_EQ(SettingValue(m_dir.path(), "Options/Board"), QStringLiteral("6x10"));
    EXPECT_EQ(surface()->size(), QSize(589, 428));

    redo->trigger();
    EXPECT_EQ(game().board.outline(), kBoard3x20);
    EXPECT_EQ(checkedBoard(), "3x20");

    // Choosing the board in use changes nothing and makes no step.
    const PositionSnapshot on3x20 = PositionCapture(game());
    choose("3x20");
    EXPECT_EQ(PositionCapture(game()), on3x20);
    undo->trigger();
    EXPECT_EQ(game().board.outline(), kStandardBoard);
}

TEST_F(BoardsGui, TheNextStartIsOnTheBoardLastChosen)
{
    choose("8x8");
    m_window.reset();
    m_window = std::make_unique<FormMain>(m_dir.path());
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    EXPECT_EQ(game().board.outline(), kBoard8x8Holed);
    EXPECT_EQ(checkedBoard(), "8x8");
    EXPECT_EQ(game().board.cellSize, kCell);
}

TEST_F(BoardsGui, ADropOnTheHoleIsRefused)
{
    choose("8x8");
    // The I piece across the hole's row: its corner on column 2 of row 4 would cover (4, 4).
    const int n = 2;
    ASSERT_EQ(game().piece(n).Shape.width, 5);
    const PointF snap = BoardGeometry(game().board).snapPosition(2, 4);
    drag(n, QPoint(static_cast<int>(snap.x), static_cast<int>(snap.y)));
    EXPECT_FALSE(game().piece(n).OnBoard);
    EXPECT_EQ(game().SelPiece, n) << "a drop that does not fit leaves the piece selected";
    EXPECT_EQ(game().board.cells, CellArray(kBoard8x8Holed));
    // One row up it fits.
    const PointF above = BoardGeometry(game().board).snapPosition(2, 3);
    drag(n, QPoint(static_cast<int>(above.x), static_cast<int>(above.y)));
    EXPECT_TRUE(game().piece(n).OnBoard);
}

TEST_F(BoardsGui, TheHoleShowsTheWindowWithTheBoardsOutlineRoundIt)
{
    choose("8x8");
    const QImage image = grabSurface();
    const int left = static_cast<int>(game().board.shape.left);
    const int top = static_cast<int>(game().board.shape.top);
    // The grid line left of and above column and row c, at the standard pitch.
    const auto line = [](int origin, int c) { return origin + kPitchPx * (c - 1); };
    const Rgb black{0, 0, 0};
    // Inside the hole the window shows through, its middle grid crossing included.
    EXPECT_EQ(at(image, line(left, 4) + 16, line(top, 4) + 16), kGreenRgb);
    EXPECT_EQ(at(image, line(left, 5) + 16, line(top, 5) + 16), kGreenRgb);
    EXPECT_EQ(at(image, line(left, 5), line(top, 5)), kGreenRgb);
    // The outline runs round it, where the board's cells meet it.
    EXPECT_EQ(at(image, line(left, 4), line(top, 4) + 16), black);
    EXPECT_EQ(at(image, line(left, 6), line(top, 5) + 16), black);
    EXPECT_EQ(at(image, line(left, 4) + 16, line(top, 4)), black);
    EXPECT_EQ(at(image, line(left, 5) + 16, line(top, 6)), black);
    // Its neighbours are cells of the board as any other.
    EXPECT_EQ(at(image, line(left, 3) + 16, line(top, 4) + 16), kEmptyRgb);
    EXPECT_EQ(at(image, line(left, 6) + 16, line(top, 5) + 16), kEmptyRgb);
    EXPECT_EQ(at(image, line(left, 4) + 16, line(top, 3) + 16), kEmptyRgb);
}

// Back on the standard board by undo, at a position with no loose piece (so the hint asks the
// records watch about nothing): the gallery counts the standard board's records, not those of
// the board just left.
TEST_F(BoardsGui, TheGalleryCountsTheBoardGoneBackTo)
{
    const Pattern standard = SolutionsOf(kStandardBoard).first;
    ASSERT_EQ(FileSave(m_window->historyFiles(), standard, 44000.0), Registration::New(1));
    m_window->recordStep([&] { PatternPutOnBoard(game(), standard); });
    ASSERT_EQ(PieceCountLoose(game()), 0);

    choose("5x12");
    // The hint is ready once the watch has read the 5 x 12 board's (missing) files.
    QAction* hint = m_window->findChild<QAction*>(QStringLiteral("MenuHint"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hint->isEnabled(); }, 60000));
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return TilingService::instance().tilings(kStandardBoard) != nullptr; }, 60000));

    m_window->findChild<QAction*>(QStringLiteral("MenuUndo"))->trigger();
    ASSERT_EQ(game().board.outline(), kStandardBoard);
    ASSERT_EQ(PieceCountLoose(game()), 0);
    m_window->findChild<QAction*>(QStringLiteral("MenuGallery"))->trigger();
    DialogGallery* gallery = m_window->gallery();
    ASSERT_NE(gallery, nullptr);
    auto* progress = gallery->findChild<QLabel*>(QStringLiteral("GalleryProgress"));
    auto* view = gallery->findChild<QListView*>(QStringLiteral("GalleryList"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !progress->text().isEmpty(); }));
    EXPECT_EQ(progress->text(),
              QStringLiteral("発見したパターン 1 / 2339 (盤の向きを含めて 4 / 9356)"));
    EXPECT_EQ(view->model()->rowCount(), 1);
}

// Another copy of the game registers on the board this window changed to, writing that board's
// files in place: the open gallery learns of it from the file system.
TEST_F(BoardsGui, ARegistrationByAnotherCopyOnTheBoardChosenAppears)
{
    choose("3x20");
    QAction* hint = m_window->findChild<QAction*>(QStringLiteral("MenuHint"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hint->isEnabled(); }, 60000));
    const HistoryFiles files = m_window->historyFiles();
    ASSERT_EQ(files.board, kBoard3x20);
    const auto& solutions = SolutionsOf(kBoard3x20);
    ASSERT_EQ(FileSave(files, solutions.first, 44000.0), Registration::New(1));

    m_window->findChild<QAction*>(QStringLiteral("MenuGallery"))->trigger();
    DialogGallery* gallery = m_window->gallery();
    ASSERT_NE(gallery, nullptr);
    auto* view = gallery->findChild<QListView*>(QStringLiteral("GalleryList"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount() == 1; }));

    ASSERT_EQ(FileSave(files, solutions.second, 44001.0), Registration::New(2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount() == 2; }));
}

// The status line, the hint and the problems count and play by the board in use.
class BoardSolver : public BoardsGui, public ::testing::WithParamInterface<const char*>
{
protected:
    QLabel* statusText()
    {
        return m_window->findChild<QLabel*>(QStringLiteral("SolverStatusText"));
    }
    QAction* item(const char* name)
    {
        return m_window->findChild<QAction*>(QString::fromLatin1(name));
    }
    bool waitForStatus(const QString& text)
    {
        return QTest::qWaitFor([&] { return statusText()->text() == text; }, 60000);
    }
};

TEST_P(BoardSolver, CountsHintsAndSetsProblemsOnTheBoardInUse)
{
    const BoardKind* kind = FindBoardKind(GetParam());
    ASSERT_NE(kind, nullptr);
    const std::int64_t all = ArrangementCount(kind->shape);
    // One packing registered before, in this board's own files.
    const Pattern solution = SolutionsOf(kind->shape).first;
    ASSERT_EQ(FileSave(m_window->historyFiles().forBoard(kind->shape), solution, kFixedNow),
              Registration::New(1));
    const std::int64_t forms = kind->shape.isSquare() ? 8 : 4;

    choose(GetParam());
    QAction* counts = item("MenuSolutionCount");
    if (!counts->isChecked())
        counts->trigger();
    const QString open =
        QStringLiteral("完成できる配置: %1 通り (未登録 %2)").arg(all).arg(all - forms);
    EXPECT_TRUE(waitForStatus(open)) << statusText()->text().toStdString();

    // A hint lays one piece where a packing of this board has it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("MenuHint")->isEnabled(); }, 60000));
    item("MenuHint")->trigger();
    EXPECT_EQ(PieceCountLoose(game()), kPieceCount - 1);
    for (int n = 1; n <= kPieceCount; ++n) {
        if (!game().piece(n).OnBoard)
            continue;
        for (int k = 0; k < kind->shape.cellCount(); ++k) {
            if (game().board.cells[static_cast<std::size_t>(k)] == n) {
                EXPECT_TRUE(kind->shape.isOpen(k % kind->shape.columns() + 1,
                                               k / kind->shape.columns() + 1));
            }
        }
    }

    // A problem of this board: its laid pieces on open cells, its loose ones in this tray.
    QAction* problem = m_window->findChild<QAction*>(QStringLiteral("MenuProblemEasy"));
    ASSERT_NE(problem, nullptr);
    ASSERT_TRUE(problem->isEnabled());
    problem->trigger();
    EXPECT_EQ(game().board.outline(), kind->shape);
    EXPECT_EQ(PieceCountLoose(game()), 4);
    // One way to finish it, whether or not it is the registered packing.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return statusText()->text().startsWith(QStringLiteral("完成できる配置: 1 通り")); },
        60000))
        << statusText()->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardSolver, ::testing::Values("5x12", "3x20", "8x8"),
                         [](const auto& test) { return std::string("board") + test.param; });

TEST_F(BoardsGui, AKeptGameComesBackOnItsBoard)
{
    choose("3x20");
    m_window->findChild<QAction*>(QStringLiteral("MenuKeepPosition"))->trigger();
    const Pattern solution = SolutionsOf(kBoard3x20).first;
    layPiece(solution, 2);
    layPiece(solution, 7);
    const PositionSnapshot left = PositionCapture(game());
    ASSERT_TRUE(RunUntilQuit(
        [this] { m_window->findChild<QAction*>(QStringLiteral("MenuGameExit"))->trigger(); }));
    m_window.reset();

    m_window = std::make_unique<FormMain>(m_dir.path());
    EXPECT_EQ(game().board.outline(), kBoard3x20);
    EXPECT_TRUE(PositionCapture(game()) == left);
}

TEST_F(BoardsGui, TheHistoryAndTheGalleryCountThisBoardsArrangements)
{
    choose("5x12");
    const Pattern solution = SolutionsOf(kBoard5x12).first;
    ASSERT_EQ(FileSave(m_window->historyFiles(), solution, kFixedNow), Registration::New(1));

    BoxAnswerer boxes;
    QString count;
    QString coverage;
    boxes.onDialog([&](QDialog& dialog) {
        count = dialog.findChild<QLabel*>(QStringLiteral("Label2"))->text();
        coverage = dialog.findChild<QLabel*>(QStringLiteral("Label3"))->text();
        dialog.reject();
    });
    m_window->findChild<QAction*>(QStringLiteral("MenuPatternRef"))->trigger();
    EXPECT_EQ(count, QStringLiteral(" 1"));
    EXPECT_EQ(coverage, QStringLiteral("( 4/ 4040)"));

    m_window->findChild<QAction*>(QStringLiteral("MenuGallery"))->trigger();
    const QLabel* progress = m_window->findChild<QLabel*>(QStringLiteral("GalleryProgress"));
    ASSERT_NE(progress, nullptr);
    // The records are read off the user-interface thread: the line follows once they are.
    const QString found = QStringLiteral("発見したパターン 1 / 1010 (盤の向きを含めて 4 / 4040)");
    EXPECT_TRUE(QTest::qWaitFor([&] { return progress->text() == found; }, 10000))
        << progress->text().toStdString();

    // On the square each packing stands for eight arrangements; the gallery open follows.
    choose("8x8");
    const QLabel* square = m_window->findChild<QLabel*>(QStringLiteral("GalleryProgress"));
    ASSERT_NE(square, nullptr);
    const QString none = QStringLiteral("発見したパターン 0 / 65 (盤の向きを含めて 0 / 520)");
    EXPECT_TRUE(QTest::qWaitFor([&] { return square->text() == none; }, 10000))
        << square->text().toStdString();
}

class BoardSolvedByMouse : public BoardsGui, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(BoardSolvedByMouse, AWholeSolutionLaidByTheMouseIsRegisteredInThatBoardsFiles)
{
    const BoardKind* kind = FindBoardKind(GetParam());
    ASSERT_NE(kind, nullptr);
    choose(GetParam());
    ASSERT_EQ(game().board.outline(), kind->shape);
    const Pattern solution = SolutionsOf(kind->shape).first;

    // Every piece but the last, then the last one with the completion question answered.
    for (int n = 1; n < kPieceCount; ++n) {
        layPiece(solution, n);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    BoxAnswerer boxes;
    layPiece(solution, kPieceCount);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The question comes from a queued call after the release, the registration's message
    // after it.
    ASSERT_TRUE(boxes.waitForTexts(2));
    EXPECT_EQ(game().board.cells, solution);
    EXPECT_EQ(boxes.texts,
              (QStringList{QStringLiteral("完成です。ﾊﾟﾀｰﾝを登録しますか？"),
                           QStringLiteral(" 1番目の新しいパターンとして登録しました")}));

    const std::string tag(kind->tag);
    EXPECT_EQ(std::filesystem::file_size(m_dir.path() / ("Ostrivan-" + tag + ".rec")),
              static_cast<std::uintmax_t>(kind->shape.cellCount()));
    EXPECT_EQ(std::filesystem::file_size(m_dir.path() / ("Ostrivan-" + tag + ".lst")), 8u);
    EXPECT_FALSE(exists("Ostrivan.rec"));
    EXPECT_FALSE(exists("Ostrivan.lst"));
    Pattern stored;
    ASSERT_TRUE(FileGet(m_window->historyFiles(), 1, stored));
    EXPECT_EQ(stored, solution);
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardSolvedByMouse, ::testing::Values("3x20", "8x8"),
                         [](const auto& test) { return std::string("board") + test.param; });

} // namespace
} // namespace ostrivan::test
