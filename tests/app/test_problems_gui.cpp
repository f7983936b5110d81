// Problems, the play clock and its best times, the hint in a dead position and the game kept
// across a restart, on the real main window. Time and date are the test's own: nothing waits.
#include "app/PlayWindowFixture.h"
#include "app/ProblemPlay.h"
#include "app/SettingsFile.h"
#include "app/TilingService.h"
#include "history/DialogGallery.h"
#include "pieces/PieceLook.h"
#include "platform/Translations.h"
#include "problems/SavedGame.h"
#include "solver/Completions.h"
#include "solver/GamePosition.h"
#include "support/RunUntilQuit.h"
#include "undo/PositionSnapshot.h"

#include <QAccessible>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>

namespace ostrivan::test {
namespace {

QPoint TrayPoint(int n)
{
    const PointF& p = kTrayPositions[static_cast<std::size_t>(n - 1)];
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

// Before the tilings are enumerated there is nothing to make a problem from: the items wait,
// disabled as the hint is, and are ready as soon as the tilings are. First in this file, so that
// it runs before any window here has started the enumeration.
TEST(ProblemItems, AreDisabledUntilTheTilingsAreReady)
{
    if (TilingService::instance().tilings() != nullptr)
        GTEST_SKIP() << "the tilings were enumerated before this test";
    TempDir dir;
    FormMain window(dir.path());
    const char* const items[] = {"MenuProblemEasy", "MenuProblemNormal", "MenuProblemHard",
                                 "MenuProblemDaily"};
    const auto enabled = [&window](const char* name) {
        auto* a = window.findChild<QAction*>(QLatin1String(name));
        return a != nullptr && a->isEnabled();
    };
    for (const char* name : items)
        EXPECT_FALSE(enabled(name)) << name;
    // Choosing one meanwhile does nothing.
    window.findChild<QAction*>(QStringLiteral("MenuProblemEasy"))->trigger();
    EXPECT_EQ(PieceCountLoose(window.game()), kPieceCount);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return enabled("MenuProblemEasy"); }, 120000));
    for (const char* name : items)
        EXPECT_TRUE(enabled(name)) << name;
}

class ProblemWindow : public PlayWindow
{
protected:
    void SetUp() override
    {
        PlayWindow::SetUp();
        watch(*m_window);
        ASSERT_TRUE(
            QTest::qWaitFor([] { return TilingService::instance().tilings() != nullptr; }, 120000));
        QCoreApplication::processEvents();
    }
    // The window reads the test's clock and calendar.
    void watch(FormMain& window)
    {
        window.problems().setTimeSource([this] { return m_now; });
        window.problems().setDateSource([this] { return m_today; });
    }
    const Tilings& tilings() { return *TilingService::instance().tilings(); }
    QLabel* clockText() { return m_window->findChild<QLabel*>(QStringLiteral("PlayClockText")); }
    void showClock()
    {
        if (!action("MenuPlayTime")->isChecked())
            action("MenuPlayTime")->trigger();
    }
    QString shownTime()
    {
        m_window->problems().tick();
        return clockText()->text();
    }
    PieceSet loosePieces()
    {
        PieceSet loose = 0;
        for (int n = 1; n <= kPieceCount; ++n) {
            if (!game().piece(n).OnBoard)
                loose |= PieceBit(n);
        }
        return loose;
    }
    // Moves a loose piece a little in the tray by a real drag: a move, not a step to the goal.
    void nudge()
    {
        const int n = std::countr_zero(static_cast<unsigned>(loosePieces())) + 1;
        drag(n, corner(n) + QPoint(0, 4));
    }
    // Lays every loose piece onto the one finish, the way a drop lays it, as one step of play
    // that the hint has no part in.
    void finishByHand()
    {
        const std::vector<TilingIndex> finish = Completions(tilings(), PlacedPosition(game()));
        ASSERT_EQ(finish.size(), 1u);
        m_window->recordStep([&] {
            for (int n = 1; n <= kPieceCount; ++n) {
                if (!game().piece(n).OnBoard) {
                    const PlacementId id =
                        tilings()[finish.front()][static_cast<std::size_t>(n - 1)];
                    HintLay(game(), Hint{n, tilings().placements()[id].cells, finish.front()});
                }
            }
        });
        ASSERT_EQ(PieceCountLoose(game()), 0);
    }
    QString stored(const char* key) { return SettingValue(m_dir.path(), key); }

    // The hint from the menu once it can be had: the history is read off this thread, and read
    // again whenever its files have changed.
    void hint()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return action("MenuHint")->isEnabled(); }, 120000));
        action("MenuHint")->trigger();
    }
    void exitGame()
    {
        EXPECT_TRUE(RunUntilQuit([this] { action("MenuGameExit")->trigger(); }));
    }

    Millis m_now = 1'000'000;
    CalendarDate m_today{2026, 12, 20};
};

TEST_F(ProblemWindow, TheSubmenuComesAfterTheGameMenusItemsWithItsFourProblems)
{
    auto* game = m_window->findChild<QMenu*>(QStringLiteral("MenuGame"));
    ASSERT_NE(game, nullptr);
    QMenu* problems = m_window->findChild<QMenu*>(QStringLiteral("MenuProblem"));
    ASSERT_NE(problems, nullptr);
    EXPECT_EQ(problems->title(), QStringLiteral("問題を出す(&P)"));
    const QList<QAction*> items = game->actions();
    const auto at = [&](const char* name) {
        return items.indexOf(m_window->findChild<QAction*>(QLatin1String(name)));
    };
    const auto menuAt = items.indexOf(problems->menuAction());
    EXPECT_GT(menuAt, at("GameNew"));
    EXPECT_GT(menuAt, at("MenuTidy"));
    QStringList captions;
    for (QAction* item : problems->actions()) {
        captions << item->text();
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    }
    EXPECT_EQ(captions, (QStringList{QStringLiteral("かんたん (残り4ピース)"),
                                     QStringLiteral("ふつう (残り6ピース)"),
                                     QStringLiteral("むずかしい (残り8ピース)"),
                                     QStringLiteral("今日の問題(&D)")}));
    auto* options = m_window->findChild<QMenu*>(QStringLiteral("MenuOpt"));
    EXPECT_TRUE(options->actions().contains(action("MenuPlayTime")));
    EXPECT_TRUE(options->actions().contains(action("MenuKeepPosition")));
    EXPECT_EQ(action("MenuPlayTime")->text(), QStringLiteral("経過時間を表示(&T)"));
    EXPECT_EQ(action("MenuKeepPosition")->text(),
              QStringLiteral("終了時の配置を次回に復元する(&E)"));
    EXPECT_FALSE(action("MenuPlayTime")->isChecked());
    EXPECT_FALSE(action("MenuKeepPosition")->isChecked());
}

TEST_F(ProblemWindow, EachLevelLaysAProblemWithOneFinishAsOneUndoStep)
{
    const std::pair<const char*, int> levels[] = {
        {"MenuProblemEasy", 4}, {"MenuProblemNormal", 6}, {"MenuProblemHard", 8}};
    for (const auto& [name, loose] : levels) {
        SCOPED_TRACE(name);
        nudge();
        const PositionSnapshot before = PositionCapture(game());
        action(name)->trigger();
        EXPECT_EQ(PieceCountLoose(game()), loose);
        EXPECT_EQ(Completions(tilings(), PlacedPosition(game())).size(), 1u);
        EXPECT_EQ(std::popcount(m_window->problems().fixedPieces()), kPieceCount - loose);
        for (int n = 1; n <= kPieceCount; ++n) {
            if (!game().piece(n).OnBoard) {
                EXPECT_EQ(game().piece(n).Shape, kPieceCatalogue[static_cast<std::size_t>(n - 1)]);
                EXPECT_EQ(corner(n), TrayPoint(n));
            }
        }
        action("MenuUndo")->trigger();
        EXPECT_TRUE(PositionCapture(game()) == before);
        action("MenuRedo")->trigger();
        EXPECT_EQ(PieceCountLoose(game()), loose);
    }
}

TEST_F(ProblemWindow, TheClockStartsAtTheFirstMoveAndUndoDoesNotTurnItBack)
{
    showClock();
    EXPECT_TRUE(clockText()->isVisible());
    action("MenuProblemEasy")->trigger();
    EXPECT_EQ(shownTime(), QStringLiteral("経過 0:00"));
    m_now += 60'000; // thinking before the first move does not count
    EXPECT_EQ(shownTime(), QStringLiteral("経過 0:00"));
    nudge();
    m_now += 83'000;
    EXPECT_EQ(shownTime(), QStringLiteral("経過 1:23"));
    action("MenuUndo")->trigger();
    m_now += 2'000;
    EXPECT_EQ(shownTime(), QStringLiteral("経過 1:25"));
    finishByHand();
    m_now += 30'000;
    EXPECT_EQ(shownTime(), QStringLiteral("完成 1:25 新記録"));
    EXPECT_EQ(stored("BestTimes/Easy").toInt(), 85);
}

// Each level keeps its own best; a slower finish shows it, a faster one replaces it.
TEST_F(ProblemWindow, BestTimesAreKeptPerLevel)
{
    showClock();
    const auto play = [&](const char* level, Millis took) {
        action(level)->trigger();
        nudge();
        m_now += took;
        finishByHand();
        return shownTime();
    };
    EXPECT_EQ(play("MenuProblemNormal", 58'000), QStringLiteral("完成 0:58 新記録"));
    EXPECT_EQ(play("MenuProblemNormal", 83'400), QStringLiteral("完成 1:23 (最速 0:58)"));
    EXPECT_EQ(play("MenuProblemHard", 83'000), QStringLiteral("完成 1:23 新記録"));
    EXPECT_EQ(play("MenuProblemNormal", 51'000), QStringLiteral("完成 0:51 新記録"));
    EXPECT_EQ(stored("BestTimes/Normal").toInt(), 51);
    EXPECT_EQ(stored("BestTimes/Hard").toInt(), 83);
    // The day's problem has a best of its own.
    EXPECT_EQ(play("MenuProblemDaily", 90'000), QStringLiteral("完成 1:30 新記録"));
    EXPECT_EQ(stored("BestTimes/Daily-2026-12-20").toInt(), 90);
}

// A finished board's words and the problems' items follow a change of language at once, with
// no tick of the clock, and come back word for word.
TEST_F(ProblemWindow, TheFinishedWordsAndTheItemsFollowTheLanguage)
{
    struct Japanese
    {
        ~Japanese()
        {
            Translations::instance().use(Language::Japanese);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        }
    } restore;
    const auto use = [](Language language) {
        Translations::instance().use(language);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    };
    showClock();
    const auto play = [&](Millis took) {
        action("MenuProblemEasy")->trigger();
        nudge();
        m_now += took;
        finishByHand();
        return shownTime();
    };
    ASSERT_EQ(play(58'000), QStringLiteral("完成 0:58 新記録"));
    ASSERT_EQ(play(83'000), QStringLiteral("完成 1:23 (最速 0:58)"));
    auto* problems = m_window->findChild<QMenu*>(QStringLiteral("MenuProblem"));
    ASSERT_NE(problems, nullptr);
    m_now += 5'000;

    use(Language::English);
    EXPECT_EQ(clockText()->text(), QStringLiteral("Complete 1:23 (best 0:58)"));
    EXPECT_EQ(problems->title(), QStringLiteral("New &Puzzle"));
    EXPECT_EQ(problems->accessibleName(), QStringLiteral("New Puzzle"));
    EXPECT_EQ(action("MenuProblemEasy")->text(), QStringLiteral("Easy (4 pieces to place)"));
    EXPECT_EQ(action("MenuProblemDaily")->text(), QStringLiteral("Puzzle of the &Day"));
    EXPECT_EQ(action("MenuPlayTime")->text(), QStringLiteral("Show Elapsed &Time"));
    EXPECT_EQ(action("MenuKeepPosition")->text(),
              QStringLiteral("R&estore the Board at the Next Start"));

    use(Language::Japanese);
    EXPECT_EQ(clockText()->text(), QStringLiteral("完成 1:23 (最速 0:58)"));
    EXPECT_EQ(problems->title(), QStringLiteral("問題を出す(&P)"));
    EXPECT_EQ(problems->accessibleName(), QStringLiteral("問題を出す(P)"));
    EXPECT_EQ(action("MenuProblemHard")->text(), QStringLiteral("むずかしい (残り8ピース)"));
    EXPECT_EQ(action("MenuPlayTime")->text(), QStringLiteral("経過時間を表示(&T)"));
}

TEST_F(ProblemWindow, AStoredBestThatIsNoTimeIsIgnored)
{
    showClock();
    for (const char* bad : {"-5", "abc", "99999999999", "12.5", ""}) {
        SCOPED_TRACE(bad);
        ASSERT_TRUE(StoreSettingValue(m_dir.path(), "BestTimes/Easy", QString::fromLatin1(bad)));
        action("MenuProblemEasy")->trigger();
        nudge();
        m_now += 40'000;
        finishByHand();
        EXPECT_EQ(shownTime(), QStringLiteral("完成 0:40 新記録"));
        EXPECT_EQ(stored("BestTimes/Easy").toInt(), 40);
    }
}

TEST_F(ProblemWindow, AFinishWithTheHintsHelpKeepsNoRecord)
{
    showClock();
    action("MenuProblemEasy")->trigger();
    nudge();
    hint();
    m_now += 20'000;
    finishByHand();
    EXPECT_EQ(shownTime(), QStringLiteral("完成 0:20 (ヒントあり)"));
    EXPECT_TRUE(stored("BestTimes/Easy").isEmpty());
}

TEST_F(ProblemWindow, AFreeGameShowsItsTimeAndKeepsNone)
{
    showClock();
    action("GameNew")->trigger();
    nudge();
    m_now += 75'000;
    EXPECT_EQ(shownTime(), QStringLiteral("経過 1:15"));
    action("MenuProblemEasy")->trigger();
    EXPECT_EQ(shownTime(), QStringLiteral("経過 0:00"));
    action("GameNew")->trigger();
    EXPECT_EQ(shownTime(), QStringLiteral("経過 0:00"));
}

TEST_F(ProblemWindow, TheDaysProblemDependsOnTheDateAlone)
{
    action("MenuProblemDaily")->trigger();
    const CellArray first = game().board.cells;
    EXPECT_EQ(PieceCountLoose(game()), 6);
    action("MenuProblemEasy")->trigger();
    action("MenuProblemDaily")->trigger();
    EXPECT_EQ(game().board.cells, first);
    m_today = {2026, 12, 21};
    action("MenuProblemDaily")->trigger();
    EXPECT_NE(game().board.cells, first);
}

// The cross at the top-left cuts the corner cell off: the hint names it, and asked again takes
// it back to the tray as one undo step.
TEST_F(ProblemWindow, TheHintNamesThePiecesToTakeOffADeadPositionAndThenTakesThem)
{
    drag(1, SnapPoint(1, 1));
    ASSERT_TRUE(game().piece(1).OnBoard);
    const PositionSnapshot dead = PositionCapture(game());
    hint();
    ASSERT_EQ(m_boxes.texts.size(), 1);
    EXPECT_EQ(m_boxes.texts.back(),
              QStringLiteral("この配置からは完成できません\n"
                             "ピース 1 (X) を外すと 9356 通りに完成できます"));
    EXPECT_TRUE(PositionCapture(game()) == dead);

    hint();
    EXPECT_EQ(m_boxes.texts.size(), 1);
    EXPECT_FALSE(game().piece(1).OnBoard);
    EXPECT_EQ(corner(1), TrayPoint(1));
    EXPECT_EQ(game().board.cells, CellArray{});
    action("MenuUndo")->trigger();
    EXPECT_TRUE(PositionCapture(game()) == dead);
}

// With another move between them, the second hint names again rather than taking pieces away.
TEST_F(ProblemWindow, TheHintTakesPiecesOnlyRightAfterNamingThem)
{
    drag(1, SnapPoint(1, 1));
    hint();
    drag(2, SnapPoint(1, 6) + QPoint(kPitchPx * 2, 0));
    ASSERT_TRUE(game().piece(2).OnBoard);
    hint();
    EXPECT_EQ(m_boxes.texts.size(), 2);
    EXPECT_TRUE(game().piece(1).OnBoard);
}

TEST_F(ProblemWindow, AKeptGameComesBackAtTheNextStart)
{
    action("MenuKeepPosition")->trigger();
    showClock();
    action("MenuProblemHard")->trigger();
    nudge();
    // Let go of the nudged piece: a kept game holds no selection.
    QTest::keyClick(surface(), Qt::Key_Escape);
    ASSERT_EQ(game().SelPiece, 0);
    m_now += 61'000;
    const PositionSnapshot left = PositionCapture(game());
    const PieceSet fixed = m_window->problems().fixedPieces();
    exitGame();
    ASSERT_TRUE(std::filesystem::exists(m_dir.path() / kSavedGameFileName));
    m_window.reset();

    m_now = 5'000'000;
    m_window = std::make_unique<FormMain>(m_dir.path());
    watch(*m_window);
    EXPECT_TRUE(PositionCapture(game()) == left);
    EXPECT_EQ(m_window->problems().fixedPieces(), fixed);
    EXPECT_EQ(m_window->problems().problem().source, ProblemKind::Source::Level);
    EXPECT_EQ(m_window->problems().problem().level, ProblemLevel::Hard);
    // The clock goes on from where it stood, give or take the moments the start took.
    EXPECT_EQ(m_window->problems().clock().phase(), PlayClock::Phase::Running);
    EXPECT_GE(m_window->problems().clock().elapsed(m_now), 61'000);
    EXPECT_LT(m_window->problems().clock().elapsed(m_now), 71'000);

    // Nothing to undo: the kept game is where this run starts.
    EXPECT_FALSE(action("MenuUndo")->isEnabled());
}

TEST_F(ProblemWindow, WithTheOptionOffNothingIsKeptAndAnOldFileGoes)
{
    const std::filesystem::path file = m_dir.path() / kSavedGameFileName;
    std::ofstream(file, std::ios::binary) << std::string(kSavedGameSize, 'x');
    nudge();
    exitGame();
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(ProblemWindow, ADamagedKeptGameGivesANewGame)
{
    action("MenuKeepPosition")->trigger();
    action("MenuProblemNormal")->trigger();
    exitGame();
    m_window.reset();
    const std::filesystem::path file = m_dir.path() / kSavedGameFileName;
    std::filesystem::resize_file(file, kSavedGameSize - 1);

    m_window = std::make_unique<FormMain>(m_dir.path());
    EXPECT_EQ(PieceCountLoose(game()), kPieceCount);
    for (int n = 1; n <= kPieceCount; ++n) {
        EXPECT_EQ(corner(n), TrayPoint(n));
        EXPECT_EQ(game().piece(n).Shape, kPieceCatalogue[static_cast<std::size_t>(n - 1)]);
    }
    EXPECT_EQ(m_window->problems().problem().source, ProblemKind::Source::None);
}

// Every way play can reach a piece leaves the problem's laid pieces where they are and fixed:
// the mouse (press and drag, a right click to turn, with Shift to mirror), the keys (Tab and the
// arrows, Enter, R and M), the hint, tidying, and undo and redo of later steps.
TEST_F(ProblemWindow, NoPathMovesAFixedPiece)
{
    action("MenuProblemHard")->trigger();
    const PieceSet fixed = m_window->problems().fixedPieces();
    ASSERT_EQ(std::popcount(fixed), 4);
    std::array<CellMask, kPieceCount> laid{};
    for (int n = 1; n <= kPieceCount; ++n)
        laid[static_cast<std::size_t>(n - 1)] = CellsHolding(game().board.cells, n);
    const auto unmoved = [&](const char* path) {
        for (int n = 1; n <= kPieceCount; ++n) {
            if ((fixed & PieceBit(n)) == 0)
                continue;
            EXPECT_TRUE(game().piece(n).OnBoard) << path << ": piece " << n;
            EXPECT_TRUE(PieceIsFixed(game(), n)) << path << ": piece " << n;
            EXPECT_EQ(CellsHolding(game().board.cells, n), laid[static_cast<std::size_t>(n - 1)])
                << path << ": piece " << n;
            EXPECT_NE(game().SelPiece, n) << path;
        }
    };

    for (int n = 1; n <= kPieceCount; ++n) {
        if ((fixed & PieceBit(n)) == 0)
            continue;
        const QPoint at = pointOn(n);
        ASSERT_FALSE(at.isNull());
        dragFrom(n, at, QPoint(480, 300));
        unmoved("press and drag");
        click(at, Qt::RightButton);
        unmoved("right click");
        click(at, Qt::RightButton, Qt::ShiftModifier);
        unmoved("shift and right click");
    }
    for (int k = 0; k < 2 * kPieceCount; ++k) {
        QTest::keyClick(surface(), Qt::Key_Tab);
        unmoved("Tab");
        QTest::keyClick(surface(), Qt::Key_Left);
        QTest::keyClick(surface(), Qt::Key_Up);
        unmoved("arrows");
        QTest::keyClick(surface(), Qt::Key_R);
        QTest::keyClick(surface(), Qt::Key_M);
        unmoved("R and M");
        QTest::keyClick(surface(), Qt::Key_Return);
        unmoved("Enter");
    }
    QTest::keyClick(surface(), Qt::Key_Escape);
    action("MenuTidy")->trigger();
    unmoved("tidy");
    hint();
    unmoved("hint");
    nudge();
    action("MenuUndo")->trigger();
    action("MenuUndo")->trigger();
    unmoved("undo of later steps");
    action("MenuRedo")->trigger();
    unmoved("redo");
    // Still fixed after all that: a press on one is still refused.
    const int first = std::countr_zero(static_cast<unsigned>(fixed)) + 1;
    dragFrom(first, pointOn(first), QPoint(480, 300));
    unmoved("press and drag after undo");

    // A screen reader hears which pieces are fixed.
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(surface());
    ASSERT_NE(board, nullptr);
    for (int n = 1; n <= kPieceCount; ++n) {
        const QString description = board->child(n - 1)->text(QAccessible::Description);
        EXPECT_EQ(description.contains(QStringLiteral("固定")), (fixed & PieceBit(n)) != 0)
            << n << ": " << description.toStdString();
    }
}

// The hint lays the loose pieces one by one where the problem's one finish has them, and the
// finished problem is asked about and registered as any complete board is.
TEST_F(ProblemWindow, TheHintLaysTheOneFinishAndTheFinishIsRegisteredAsAnyBoard)
{
    action("MenuProblemEasy")->trigger();
    const std::vector<TilingIndex> finish = Completions(tilings(), PlacedPosition(game()));
    ASSERT_EQ(finish.size(), 1u);
    const auto& tiling = tilings()[finish.front()];
    const auto onTheFinish = [&] {
        for (int n = 1; n <= kPieceCount; ++n) {
            const auto p = static_cast<std::size_t>(n - 1);
            if (game().piece(n).OnBoard) {
                EXPECT_EQ(CellsHolding(game().board.cells, n),
                          tilings().placements()[tiling[p]].cells)
                    << "piece " << n;
            }
        }
    };
    for (int loose = 3; loose >= 1; --loose) {
        hint();
        ASSERT_EQ(PieceCountLoose(game()), loose);
        onTheFinish();
    }
    EXPECT_TRUE(m_boxes.texts.isEmpty());
    m_boxes.plan(QMessageBox::Ok);
    hint();
    ASSERT_EQ(PieceCountLoose(game()), 0);
    onTheFinish();
    ASSERT_TRUE(m_boxes.waitForTexts(2));
    EXPECT_EQ(m_boxes.texts,
              (QStringList{QStringLiteral("完成です。ﾊﾟﾀｰﾝを登録しますか？"),
                           QStringLiteral(" 1番目の新しいパターンとして登録しました")}));
}

// A pattern shown from the history dialog or the gallery ends the problem: none of its pieces
// stays fixed, so each can be lifted again, and the clock waits for the first move; undo brings
// the problem back.
TEST_F(ProblemWindow, APatternFromTheHistoryFreesTheProblemsPiecesAndRestartsTheClock)
{
    // One registered solution, finished by the hint.
    action("MenuProblemEasy")->trigger();
    m_boxes.plan(QMessageBox::Ok);
    for (int loose = 4; loose > 0; --loose)
        hint();
    ASSERT_TRUE(m_boxes.waitForTexts(2));
    showClock();

    const auto fromHistory = [this] {
        m_boxes.onDialog([&](QDialog& history) {
            auto* list = history.findChild<QListView*>(QStringLiteral("ListHist"));
            ASSERT_NE(list, nullptr);
            ASSERT_GT(list->model()->rowCount(), 0);
            list->setCurrentIndex(list->model()->index(0, 0));
            history.hide();
        });
        action("MenuPatternRef")->trigger();
        m_boxes.onDialog({});
    };
    const auto fromGallery = [this] {
        action("MenuGallery")->trigger();
        DialogGallery* gallery = m_window->gallery();
        ASSERT_NE(gallery, nullptr);
        auto* view = gallery->findChild<QListView*>(QStringLiteral("GalleryList"));
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->model()->rowCount() > 0; }, 10000));
        view->setFocus();
        view->setCurrentIndex(view->model()->index(0, 0));
        QTest::keyClick(view, Qt::Key_Return);
        gallery->hide();
    };
    const std::pair<const char*, std::function<void()>> ways[] = {{"history", fromHistory},
                                                                  {"gallery", fromGallery}};
    for (const auto& [way, show] : ways) {
        SCOPED_TRACE(way);
        action("MenuProblemHard")->trigger();
        ASSERT_EQ(std::popcount(m_window->problems().fixedPieces()), 4);
        nudge();
        m_now += 30'000;
        ASSERT_EQ(shownTime(), QStringLiteral("経過 0:30"));

        show();
        ASSERT_EQ(PieceCountLoose(game()), 0);
        EXPECT_EQ(m_window->problems().fixedPieces(), 0);
        for (int n = 1; n <= kPieceCount; ++n)
            EXPECT_FALSE(PieceIsFixed(game(), n)) << n;
        EXPECT_EQ(m_window->problems().problem().source, ProblemKind::Source::None);
        m_now += 10'000;
        EXPECT_EQ(shownTime(), QStringLiteral("経過 0:00"));
        // Any piece of the pattern can be lifted off the board.
        drag(1, TrayPoint(1));
        EXPECT_FALSE(game().piece(1).OnBoard);

        action("MenuUndo")->trigger();
        action("MenuUndo")->trigger();
        EXPECT_EQ(std::popcount(m_window->problems().fixedPieces()), 4);
    }
}

TEST_F(ProblemWindow, UndoBackPastTheProblemFreesItsPieces)
{
    action("MenuProblemEasy")->trigger();
    ASSERT_NE(m_window->problems().fixedPieces(), 0);
    action("MenuUndo")->trigger();
    EXPECT_EQ(m_window->problems().fixedPieces(), 0);
    action("MenuRedo")->trigger();
    EXPECT_EQ(std::popcount(m_window->problems().fixedPieces()), kPieceCount - 4);
    action("GameNew")->trigger();
    EXPECT_EQ(m_window->problems().fixedPieces(), 0);
}

// The laid pieces of a problem carry a dark dot in one cell each; the pieces laid by the player
// look as every piece on the board does.
TEST_F(ProblemWindow, FixedPiecesAloneShowTheirMark)
{
    action("MenuProblemNormal")->trigger();
    const PieceSet fixed = m_window->problems().fixedPieces();
    ASSERT_EQ(std::popcount(fixed), kPieceCount - 6);
    finishByHand();
    const QImage image = grabSurface();
    const Rgb mark = RgbOf(kFixedMarkColour);
    for (int n = 1; n <= kPieceCount; ++n) {
        int markedCells = 0;
        for (const auto& [column, row] : cellsOf(n)) {
            // The interior of the cell, two pixels clear of its outline.
            const int x0 = kBoardX + 1 + (column - 1) * kPitchPx;
            const int y0 = kBoardY + 1 + (row - 1) * kPitchPx;
            int dark = 0;
            for (int y = y0 + 2; y < y0 + kCell - 2; ++y) {
                for (int x = x0 + 2; x < x0 + kCell - 2; ++x)
                    dark += at(image, x, y) == mark ? 1 : 0;
            }
            EXPECT_TRUE(dark == 0 || dark >= 20)
                << "piece " << n << " cell " << column << "," << row << ": " << dark;
            markedCells += dark > 0 ? 1 : 0;
        }
        EXPECT_EQ(markedCells, (fixed & PieceBit(n)) != 0 ? 1 : 0) << "piece " << n;
    }
}

} // namespace
} // namespace ostrivan::test
