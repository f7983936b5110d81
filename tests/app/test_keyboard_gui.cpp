// Additions to play on the real main window, through real key and mouse events: a whole game by
// keyboard, undo and redo from the menu and its keys, tidying the tray, pieces let go with the
// pointer outside the window brought back inside, and the option that keeps them all inside.
#include "app/PatternPlacement.h"
#include "app/PlayWindowFixture.h"
#include "history/PatternFiles.h"
#include "pieces/GameFixture.h"

#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace ostrivan::test {
namespace {

const Pattern kSolved = ostrivan::testing::kSolution;
using ostrivan::testing::Picture;

class KeyboardPlay : public PlayWindow
{
protected:
    void SetUp() override
    {
        PlayWindow::SetUp();
        activate();
    }
    void activate()
    {
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(surface(), k, m);
    }
    void keys(Qt::Key k, int times, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        for (int i = 0; i < times; ++i)
            key(k, m);
    }
    // Arrow keys that drag the selected piece's corner by (dx, dy): whole cells with the arrows,
    // what is left pixel by pixel with Shift.
    void dragBy(int dx, int dy)
    {
        keys(dx > 0 ? Qt::Key_Right : Qt::Key_Left, std::abs(dx) / kPitchPx);
        keys(dx > 0 ? Qt::Key_Right : Qt::Key_Left, std::abs(dx) % kPitchPx, Qt::ShiftModifier);
        keys(dy > 0 ? Qt::Key_Down : Qt::Key_Up, std::abs(dy) / kPitchPx);
        keys(dy > 0 ? Qt::Key_Down : Qt::Key_Up, std::abs(dy) % kPitchPx, Qt::ShiftModifier);
    }

    // Each piece in turn: Tab to it, M and R as its place needs, the arrows to its cells, Enter.
    void playByKeys(const Pattern& pattern)
    {
        for (int n = 1; n <= kPieceCount; ++n) {
            SCOPED_TRACE("piece " + std::to_string(n));
            key(Qt::Key_Tab);
            ASSERT_EQ(game().SelPiece, n);
            const Placement place = PlacementOf(pattern, n);
            const PieceInfo& piece = game().piece(n);
            const auto clicks = ClicksFor(piece, place.shape);
            ASSERT_TRUE(clicks.has_value());
            if (clicks->first)
                key(Qt::Key_M);
            keys(clicks->second % 2 == 0 ? Qt::Key_R : Qt::Key_Space, clicks->second);
            ASSERT_EQ(ShapeOf(piece.Shape.cells), place.shape);
            const QPoint to = SnapPoint(place.column, place.row) - corner(n);
            dragBy(to.x(), to.y());
            ASSERT_EQ(corner(n), SnapPoint(place.column, place.row));
            key(n % 2 == 0 ? Qt::Key_Return : Qt::Key_Enter);
            ASSERT_TRUE(piece.OnBoard);
            ASSERT_EQ(QApplication::focusWidget(), surface());
        }
        ASSERT_EQ(game().board.cells, pattern);
    }

    bool enabled(const char* name) { return action(name)->isEnabled(); }
};

TEST_F(KeyboardPlay, AWholeSolutionLaidByKeysAloneIsRegistered)
{
    m_boxes.plan(QMessageBox::Ok); // the completion question
    m_boxes.plan(QMessageBox::Ok); // the outcome
    playByKeys(kSolved);
    ASSERT_TRUE(m_boxes.waitForTexts(2));
    EXPECT_EQ(m_boxes.texts,
              (QStringList{QStringLiteral("完成です。ﾊﾟﾀｰﾝを登録しますか？"),
                           QStringLiteral(" 1番目の新しいパターンとして登録しました")}));
    const std::vector<std::uint8_t> record = ReadBytes(m_dir.path() / kRecordFileName);
    const std::vector<std::uint8_t> list = ReadBytes(m_dir.path() / kListFileName);
    EXPECT_EQ(record, std::vector<std::uint8_t>(kSolved.begin(), kSolved.end()));
    EXPECT_EQ(list.size(), 8u);

    // Taking the last piece back leaves the registration as it was written; replaying it asks
    // nothing again.
    ASSERT_TRUE(enabled("MenuUndo"));
    // The offscreen platform does not hand the activation back when a box closes.
    activate();
    ASSERT_EQ(QApplication::focusWidget(), surface());
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(game().piece(12).OnBoard);
    EXPECT_EQ(game().SelPiece, 12);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(game().board.cells, kSolved);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(game().piece(12).OnBoard);
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(game().board.cells, kSolved);
    EXPECT_EQ(PieceCountLoose(game()), 0);
    QTest::qWait(20);
    EXPECT_EQ(m_boxes.texts.size(), 2);
    EXPECT_EQ(ReadBytes(m_dir.path() / kRecordFileName), record);
    EXPECT_EQ(ReadBytes(m_dir.path() / kListFileName), list);
}

TEST_F(KeyboardPlay, TabStaysOnTheBoardAndSelectsByNumber)
{
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_EQ(game().SelPiece, 2);
    EXPECT_EQ(QApplication::focusWidget(), surface());
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Backtab);
    EXPECT_EQ(game().SelPiece, 12);
    EXPECT_EQ(QApplication::focusWidget(), surface());
    key(Qt::Key_Escape);
    EXPECT_EQ(game().SelPiece, 0);
    EXPECT_FALSE(shadowShown(12));
}

// While a piece is moved by keys the cells Enter would fill are outlined, above the piece that
// covers them; a drop that would be refused shows none, and the outline goes with the drop.
TEST_F(KeyboardPlay, TheCellsEnterWouldFillAreOutlinedWhileAPieceIsMovedByKeys)
{
    const Rgb black{0, 0, 0};
    const Rgb bar = pieceRgb(2);
    // The top and left rings of cell (column, 1)'s interior, and a pixel in its middle.
    const auto ringOf = [&](const QImage& image, int column) {
        const int x0 = kBoardX + 1 + (column - 1) * kPitchPx;
        const int y0 = kBoardY + 1;
        return std::vector<Rgb>{at(image, x0 + 15, y0), at(image, x0 + 15, y0 + 1),
                                at(image, x0, y0 + 15), at(image, x0 + 1, y0 + 15)};
    };
    const std::vector<Rgb> ringed(4, black);

    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    ASSERT_EQ(game().SelPiece, 2);
    dragBy(kBoardX - 13, kBoardY - 258);
    ASSERT_EQ(corner(2), SnapPoint(1, 1));
    QImage image = grabSurface();
    for (int column = 1; column <= 5; ++column) {
        EXPECT_EQ(ringOf(image, column), ringed) << column;
        EXPECT_EQ(at(image, kBoardX + 1 + (column - 1) * kPitchPx + 15, kBoardY + 16), bar);
    }
    EXPECT_NE(ringOf(image, 6), ringed);

    // Off the board at the left, nothing would be placed: no outline.
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    image = grabSurface();
    for (int column = 1; column <= 5; ++column)
        EXPECT_NE(ringOf(image, column), ringed) << column;

    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_Return);
    ASSERT_TRUE(game().piece(2).OnBoard);
    image = grabSurface();
    for (int column = 1; column <= 5; ++column)
        EXPECT_EQ(ringOf(image, column), std::vector<Rgb>(4, bar)) << column;
}

TEST_F(KeyboardPlay, KeysDoNothingWhileAMouseButtonIsHeld)
{
    const QPoint at = pointOn(5);
    press(at);
    ASSERT_EQ(game().SelPiece, 5);
    const QPoint was = corner(5);
    for (const Qt::Key k : {Qt::Key_Tab, Qt::Key_Right, Qt::Key_R, Qt::Key_Return, Qt::Key_Escape})
        key(k);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(game().SelPiece, 5);
    EXPECT_EQ(corner(5), was);
    EXPECT_EQ(Picture(game().piece(5)), "##. / .#. / .##");
    release(at);
    EXPECT_EQ(game().SelPiece, 5);
}

TEST_F(KeyboardPlay, TheMouseWorksAfterAKeyboardDrag)
{
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Up); // piece 2 held up one cell, the pieces disabled as in a drag
    click(cellCentre(7, 0));
    EXPECT_EQ(game().SelPiece, 7);
    EXPECT_EQ(corner(2), QPoint(13, 226));
    EXPECT_FALSE(shadowShown(2));
    drag(7, SnapPoint(1, 1));
    EXPECT_TRUE(game().piece(7).OnBoard);
    EXPECT_TRUE(piecesTakePresses(true));
}

TEST_F(KeyboardPlay, UndoAndRedoAreEnabledOnlyWithSomethingToTakeBackOrReplay)
{
    EXPECT_FALSE(enabled("MenuUndo"));
    EXPECT_FALSE(enabled("MenuRedo"));
    EXPECT_TRUE(enabled("MenuTidy"));

    const QImage start = grabSurface();
    drag(3, SnapPoint(2, 2));
    ASSERT_TRUE(game().piece(3).OnBoard);
    const QImage placed = grabSurface();
    EXPECT_TRUE(enabled("MenuUndo"));
    EXPECT_FALSE(enabled("MenuRedo"));

    action("MenuUndo")->trigger();
    EXPECT_FALSE(game().piece(3).OnBoard);
    EXPECT_EQ(grabSurface(), start);
    EXPECT_FALSE(enabled("MenuUndo"));
    EXPECT_TRUE(enabled("MenuRedo"));

    action("MenuRedo")->trigger();
    EXPECT_EQ(grabSurface(), placed);
    EXPECT_TRUE(enabled("MenuUndo"));
    EXPECT_FALSE(enabled("MenuRedo"));

    // A new action after an undo drops what could have been replayed.
    key(Qt::Key_Z, Qt::ControlModifier);
    click(pointOn(9));
    EXPECT_FALSE(enabled("MenuRedo"));
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(game().piece(3).OnBoard);
}

TEST_F(KeyboardPlay, TidyingPutsLoosePiecesBackInTheirStartingShapes)
{
    drag(2, SnapPoint(1, 1));
    click(pointOn(8));
    click(pointOn(8), Qt::RightButton); // turned upright near the bottom edge
    drag(11, {300, 350});
    const QImage played = grabSurface();
    action("MenuTidy")->trigger();
    EXPECT_TRUE(game().piece(2).OnBoard);
    EXPECT_EQ(corner(2), SnapPoint(1, 1));
    EXPECT_EQ(corner(8), QPoint(383, 339));
    EXPECT_EQ(Picture(game().piece(8)), "...# / ####");
    EXPECT_EQ(corner(11), QPoint(273, 304));
    EXPECT_EQ(game().SelPiece, 0);
    for (int n = 1; n <= kPieceCount; ++n)
        EXPECT_FALSE(shadowShown(n)) << n;
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(grabSurface(), played);
}

TEST_F(KeyboardPlay, AHintIsOneStepToTakeBack)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return enabled("MenuHint"); }, 120000));
    drag(2, SnapPoint(1, 1));
    const QImage before = grabSurface();
    const CellArray cells = game().board.cells;
    action("MenuHint")->trigger();
    ASSERT_EQ(PieceCountLoose(game()), kPieceCount - 2);
    const CellArray hinted = game().board.cells;
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(game().board.cells, cells);
    EXPECT_EQ(grabSurface(), before);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(game().board.cells, hinted);
}

// The line is clicked through the dialog's own window, so its button is really held while the
// list shows the pattern: the game must not take that press for one of its own gestures.
TEST_F(KeyboardPlay, APatternChosenByClickingAHistoryLineIsOneStepToTakeBack)
{
    (void)FileSave(HistoryFiles{m_dir.path()}, kSolved, kFixedNow);
    drag(2, SnapPoint(1, 1));
    const QImage before = grabSurface();
    const CellArray cells = game().board.cells;

    bool ran = false;
    m_boxes.onDialog([&](QDialog& dialog) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* list = dialog.findChild<QListView*>(QStringLiteral("ListHist"));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->model()->rowCount(), 1);
        const QPoint line = list->visualRect(list->model()->index(0, 0)).center();
        QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {},
                          list->viewport()->mapTo(&dialog, line));
        ran = true;
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("CancelButton")),
                          Qt::LeftButton);
    });
    action("MenuPatternRef")->trigger();
    m_boxes.onDialog({});
    ASSERT_TRUE(ran);
    ASSERT_EQ(game().board.cells, kSolved);
    const QImage shown = grabSurface();

    action("MenuUndo")->trigger();
    EXPECT_EQ(game().board.cells, cells);
    EXPECT_EQ(grabSurface(), before);
    action("MenuRedo")->trigger();
    EXPECT_EQ(game().board.cells, kSolved);
    EXPECT_EQ(grabSurface(), shown);
}

struct EdgeCase
{
    const char* name;
    int cell;     // of piece 5 (106 x 106, ##. / .#. / .##) held by the middle: 0 or 4
    QPoint letGo; // corner at the release
    QPoint lies;
};

const EdgeCase kEdges[] = {
    {"Left", 0, {-60, 250}, {0, 250}},
    {"Top", 0, {20, -45}, {20, 0}},
    {"Right", 4, {540, 300}, {483, 300}},
    {"Bottom", 4, {300, 390}, {300, 322}},
    // With the pointer inside, on a cell it can press again, the piece stays where let go.
    {"PointerInsidePastTheRight", 0, {540, 300}, {540, 300}},
    {"PointerInsidePastTheBottom", 0, {300, 390}, {300, 390}},
};

class ReleaseOutsideEdge : public PlayWindow, public ::testing::WithParamInterface<EdgeCase>
{
};

TEST_P(ReleaseOutsideEdge, LeavesThePieceWithinReach)
{
    const EdgeCase& c = GetParam();
    const QPoint from = cellCentre(5, c.cell);
    const QPoint grip = from - corner(5);
    dragFrom(5, from, c.letGo);
    EXPECT_EQ(corner(5), c.lies);
    EXPECT_EQ(game().SelPiece, 5);
    EXPECT_EQ(surface()->rect().contains(rectOf(5)), c.lies != c.letGo);
    // Still within reach of the mouse, by the cell it was held by.
    const QPoint held = corner(5) + grip;
    ASSERT_TRUE(surface()->rect().contains(held));
    EXPECT_EQ(at(grabSurface(), held.x(), held.y()), pieceRgb(5));
    dragFrom(5, held, {300, 300});
    EXPECT_EQ(corner(5), QPoint(300, 300));
}

INSTANTIATE_TEST_SUITE_P(Edges, ReleaseOutsideEdge, ::testing::ValuesIn(kEdges),
                         [](const ::testing::TestParamInfo<EdgeCase>& p) { return p.param.name; });

struct LostReleaseCase
{
    const char* name;
    int cell;     // of piece 5 held by the middle
    QPoint carry; // corner at the last move before the release went elsewhere
    QPoint lies;  // after the next press on the window
};

const LostReleaseCase kLostReleases[] = {
    {"PointerLastSeenOutside", 0, {-300, 250}, {0, 250}},
    {"PointerLastSeenInside", 4, {-60, 250}, {-60, 250}},
};

class LostRelease : public PlayWindow, public ::testing::WithParamInterface<LostReleaseCase>
{
};

TEST_P(LostRelease, TheNextPressLeavesThePieceWithinReach)
{
    const LostReleaseCase& c = GetParam();
    dragFrom(5, cellCentre(5, c.cell), c.carry, false);
    releaseElsewhere(Qt::LeftButton);
    ASSERT_EQ(corner(5), c.carry);
    ASSERT_TRUE(piecesTakePresses(false));
    click(QPoint(560, 400));
    EXPECT_EQ(corner(5), c.lies);
    EXPECT_EQ(game().SelPiece, 0);
    EXPECT_TRUE(piecesTakePresses(true));
    EXPECT_FALSE(pointOn(5).isNull());
}

INSTANTIATE_TEST_SUITE_P(Cases, LostRelease, ::testing::ValuesIn(kLostReleases),
                         [](const ::testing::TestParamInfo<LostReleaseCase>& p) {
                             return p.param.name;
                         });

// The option "ピースを窓の中に収める(&K)".
class KeepInsideOption : public PlayWindow
{
protected:
    QAction* option() { return action("MenuKeepInside"); }
    // Piece 8 selected in the tray and turned about (100, 40) inside it.
    void turnEight()
    {
        const QPoint pointer = corner(8) + QPoint(100, 40);
        click(pointer);
        ASSERT_EQ(game().SelPiece, 8);
        click(pointer, Qt::RightButton);
        ASSERT_EQ(Picture(game().piece(8)), "## / .# / .# / .#");
    }
};

TEST_F(KeepInsideOption, IsOffByDefaultAndThenATurnMayReachPastTheEdge)
{
    ASSERT_TRUE(option()->isCheckable());
    EXPECT_FALSE(option()->isChecked());
    turnEight();
    EXPECT_EQ(corner(8), QPoint(447, 371));
    EXPECT_FALSE(surface()->rect().contains(rectOf(8)));
}

TEST_F(KeepInsideOption, OnItBringsATurnedPieceInsideAndIsRememberedForTheNextWindow)
{
    option()->trigger();
    ASSERT_TRUE(option()->isChecked());
    turnEight();
    EXPECT_EQ(corner(8), QPoint(447, 290));
    // One step: undone, the piece is back as the selecting click left it.
    action("MenuUndo")->trigger();
    EXPECT_EQ(corner(8), QPoint(383, 339));
    EXPECT_EQ(Picture(game().piece(8)), "...# / ####");

    // Remembered in the settings file beside the game's files, which keep to themselves.
    const QString ini = QString::fromStdString((m_dir.path() / "Ostrivan.ini").string());
    EXPECT_TRUE(QSettings(ini, QSettings::IniFormat).value("Options/KeepPiecesInside").toBool());
    EXPECT_FALSE(std::filesystem::exists(m_dir.path() / "Ostrivan.env"));
    m_window = std::make_unique<FormMain>(m_dir.path());
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    EXPECT_TRUE(option()->isChecked());
    turnEight();
    EXPECT_EQ(corner(8), QPoint(447, 290));

    // Off again, and so in the window after that.
    option()->trigger();
    m_window = std::make_unique<FormMain>(m_dir.path());
    EXPECT_FALSE(option()->isChecked());
}

} // namespace
} // namespace ostrivan::test
