// Every window of the game read through QAccessible, as a screen reader reads it: each
// control's name and role, every text shown, and the pieces with the accessible focus
// following the selection.

#include "app/AccessibilitySupport.h"
#include "app/PlayWindowFixture.h"
#include "help/DialogAbout.h"
#include "history/DialogGallery.h"
#include "history/DialogHist.h"
#include "history/PatternFiles.h"
#include "history/SolutionFixture.h"
#include "pieces/GameFixture.h"
#include "support/OpenMenus.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace ostrivan::test {
namespace {

// One control a window must expose: objectName finds it in the tree, and role and name are what it
// must report there. The object name is read as Latin-1 and the spoken name as UTF-8, since the
// latter holds Japanese text.
struct Expected
{
    const char* objectName;
    QAccessible::Role role;
    const char* name;
};

// Reads the tree once and looks up each expected control in it. A missing control ends this
// helper, leaving the rest of the list unchecked, while a wrong role or name is reported and the
// loop goes on. The caller carries on in either case. Names must match exactly, spaces included.
void ExpectControls(QWidget& window, std::initializer_list<Expected> expected)
{
    const std::vector<AccessibleNode> nodes = AccessibleTreeOf(&window);
    for (const Expected& e : expected) {
        const AccessibleNode* node = FindByObjectName(nodes, QString::fromLatin1(e.objectName));
        ASSERT_NE(node, nullptr) << e.objectName << " is not in the tree";
        EXPECT_EQ(node->role, e.role) << *node;
        EXPECT_EQ(node->name, QString::fromUtf8(e.name)) << *node;
    }
}

TEST_F(AccessibleWindow, MainWindowBoardAndMenus)
{
    ExpectEverythingReadable(*m_window);
    ExpectControls(*m_window, {{"ShapeBoardSurface", QAccessible::Canvas, "盤面"}});

    // Every menu and item, by its caption less the access-key mark, once the menus have been
    // opened: a menu's items are put in when it first opens.
    test::OpenEachMenu(m_window.get());
    // The tree is read again because nodes taken before the menus were opened would lack their
    // items.
    const std::vector<AccessibleNode> nodes = AccessibleTreeOf(m_window.get());
    for (QAction* menu : m_window->menuBar()->actions()) {
        // The caption is copied into a new QString before the mark is removed, so the action keeps
        // its own text. A caption such as "&Edit" is looked for as "Edit".
        EXPECT_TRUE(Readable(nodes, QString(menu->text()).remove(QLatin1Char('&'))))
            << menu->text().toStdString();
        for (QAction* item : menu->menu()->actions()) {
            if (!item->isSeparator()) {
                EXPECT_TRUE(Readable(nodes, QString(item->text()).remove(QLatin1Char('&'))))
                    << item->text().toStdString();
            }
        }
    }
}

// The count runs on after the trigger, so the test waits until the status label is both visible
// and filled. The expected text is then taken from the label itself, which lets the test hold
// whatever the count has reached by that time.
TEST_F(AccessibleWindow, StatusLine)
{
    QAction* count = action("MenuSolutionCount");
    ASSERT_NE(count, nullptr);
    count->trigger();
    auto* text = m_window->findChild<QLabel*>(QStringLiteral("SolverStatusText"));
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return text->isVisible() && !text->text().isEmpty(); }));
    ExpectEverythingReadable(*m_window);
    EXPECT_TRUE(Readable(AccessibleTreeOf(m_window.get()), text->text()));
}

// Registers one pattern, then opens the gallery and checks its progress line, controls and list
// entry. The gallery stays open after the trigger returns, so the checks stand in the test body
// and need no callback.
TEST_F(AccessibleWindow, Gallery)
{
    // A packing of the game's own pieces: the progress counts no other.
    ASSERT_EQ(FileSave(m_window->historyFiles(), testing::kSolution, kFixedNow),
              Registration::New(1));
    action("MenuGallery")->trigger();
    auto* gallery = m_window->findChild<DialogGallery*>();
    ASSERT_NE(gallery, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gallery));
    // The records are counted off the user-interface thread.
    auto* progress = gallery->findChild<QLabel*>(QStringLiteral("GalleryProgress"));
    // An empty progress label means the count has not arrived yet; reading the tree before then
    // would find no text to compare.
    ASSERT_TRUE(QTest::qWaitFor([progress] { return !progress->text().isEmpty(); }));
    ExpectEverythingReadable(*gallery);
    // One pattern counts once among 2339 and four times among 9356, which is 4 × 2339, because the
    // second pair of figures counts board orientations separately.
    ExpectControls(*gallery, {
                                 {"GalleryProgress", QAccessible::StaticText,
                                  "発見したパターン 1 / 2339 (盤の向きを含めて 4 / 9356)"},
                                 {"GalleryOrder", QAccessible::ComboBox, "番号順"},
                                 {"GalleryList", QAccessible::List, "登録したパターン"},
                             });
    const std::vector<AccessibleNode> nodes = AccessibleTreeOf(gallery);
    // The entry is the registration number followed by kFixedNow as a date: day 36586 is 1 March
    // 2000 and the half day is noon. The spaces between the parts belong to the name.
    const AccessibleNode* picture = FindByName(nodes, QStringLiteral("1   2000/03/01  12:00:00"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->role, QAccessible::ListItem);
}

// The first callback holds the checks and the second closes the dialog by hiding it. An ASSERT
// that fails inside the checks leaves only that callback.
TEST_F(AccessibleWindow, HistoryDialog)
{
    // One registered pattern, so the list has a line to read.
    ASSERT_EQ(FileSave(m_window->historyFiles(), Solution(), kFixedNow), Registration::New(1));
    checkModal(
        "MenuPatternRef", Named("DialogHist"),
        [](QWidget& dialog) {
            ExpectEverythingReadable(dialog);
            // The leading space in " 1" and the spaces in "( 4/ 9356)" are part of the labels'
            // text and must stay in the expected names. The single pattern accounts for the 1 and,
            // in its four board orientations, for the 4.
            ExpectControls(dialog, {
                                       {"Label1", QAccessible::StaticText, "登録数"},
                                       {"Label2", QAccessible::StaticText, " 1"},
                                       {"Label3", QAccessible::StaticText, "( 4/ 9356)"},
                                       {"ListHist", QAccessible::List, "登録したパターン"},
                                       {"Command1_0", QAccessible::PushButton, "⇔ 左右反転"},
                                       {"Command1_1", QAccessible::PushButton, "⇕ 上下反転"},
                                       {"Command1_2", QAccessible::PushButton, "Ζ 180度回転"},
                                       {"CancelButton", QAccessible::PushButton, "閉じる"},
                                   });
            const std::vector<AccessibleNode> nodes = AccessibleTreeOf(&dialog);
            const AccessibleNode* line =
                FindByName(nodes, QStringLiteral("1   2000/03/01  12:00:00"));
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->role, QAccessible::ListItem);
        },
        [](QWidget& dialog) { dialog.hide(); });
}

// The visible labels say only R, G and B, so each slider must carry a colour word as its own name;
// otherwise a reader would announce a slider without saying what it changes.
TEST_F(AccessibleWindow, ColourDialog)
{
    checkModal(
        "MenuColor", Named("DialogColor"),
        [](QWidget& dialog) {
            ExpectEverythingReadable(dialog);
            ExpectControls(dialog, {
                                       {"Piece1", QAccessible::Graphic, "見本"},
                                       {"Label1_0", QAccessible::StaticText, "R"},
                                       {"Slider1_0", QAccessible::Slider, "赤"},
                                       {"Label1_1", QAccessible::StaticText, "G"},
                                       {"Slider1_1", QAccessible::Slider, "緑"},
                                       {"Label1_2", QAccessible::StaticText, "B"},
                                       {"Slider1_2", QAccessible::Slider, "青"},
                                       {"BtnPiece_0", QAccessible::PushButton, "前のピース"},
                                       {"BtnPiece_1", QAccessible::PushButton, "次のピース"},
                                       {"BtnSet", QAccessible::PushButton, "設定"},
                                       {"BtnRestore_0", QAccessible::PushButton, "標準値に戻す"},
                                       {"BtnRestore_1", QAccessible::PushButton, "保存値に戻す"},
                                       {"BtnSave", QAccessible::PushButton, "保存する"},
                                       {"BtnClose", QAccessible::PushButton, "閉じる"},
                                   });
            // The preview says which piece it shows, and the sliders their values.
            const std::vector<AccessibleNode> nodes = AccessibleTreeOf(&dialog);
            // The preview's name stays the general word for a sample, and the piece shown goes
            // into the description: number 1 with its letter X, the first entry of kLetters.
            EXPECT_EQ(FindByObjectName(nodes, QStringLiteral("Piece1"))->description,
                      QString::fromUtf8("ピース 1 X"));
            QAccessibleInterface* red = FindByObjectName(nodes, QStringLiteral("Slider1_0"))->iface;
            // Qt returns null here for a control that exposes no value, so this must hold before
            // the maximum is read. The maximum of 255 is the top of one eight-bit colour channel.
            ASSERT_NE(red->valueInterface(), nullptr);
            EXPECT_EQ(red->valueInterface()->maximumValue().toInt(), 255);
        },
        [](QWidget& dialog) { dialog.hide(); });
}

// The dialog is fetched from the window after the trigger, which returns while it is still open,
// so no modal callback is needed. The text box must be announced by its title, not by the text it
// contains.
TEST_F(AccessibleWindow, HowToPlayDialog)
{
    action("MenuAppHowto")->trigger();
    QWidget* dialog = m_window->howToPlayDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    ExpectEverythingReadable(*dialog);
    ExpectControls(*dialog, {
                                {"Text1", QAccessible::EditableText, "遊び方"},
                                {"OKButton", QAccessible::PushButton, "閉じる"},
                            });
}

// Checks the title, version and button by exact text, then the icon apart from them. The dialog is
// closed through accept, so the cast relies on the widget being a QDialog.
TEST_F(AccessibleWindow, VersionDialog)
{
    checkModal(
        "MenuHelpVersion", Named("frmAbout"),
        [](QWidget& dialog) {
            ExpectEverythingReadable(dialog);
            ExpectControls(dialog, {
                                       {"lblTitle", QAccessible::StaticText, "Ostrivan Packing"},
                                       {"lblVersion", QAccessible::StaticText, "Version 1.0.0"},
                                       {"cmdOK", QAccessible::PushButton, "OK"},
                                   });
            const std::vector<AccessibleNode> nodes = AccessibleTreeOf(&dialog);
            const AccessibleNode* icon = FindByObjectName(nodes, QStringLiteral("picIcon"));
            ASSERT_NE(icon, nullptr);
            // A picture has no text of its own to be read, so it needs a name given to it. Any
            // wording passes; only an empty name fails.
            EXPECT_FALSE(icon->name.isEmpty());
        },
        [](QWidget& dialog) { static_cast<QDialog&>(dialog).accept(); });
}

// No piece has been laid, so asking to save brings up the box that says the pattern is unfinished.
// The box is recognised by its type, and clicking its OK button ends it, so the box must offer
// that button.
TEST_F(AccessibleWindow, MessageBox)
{
    checkModal(
        "MenuPatternSave", [](QWidget& w) { return qobject_cast<QMessageBox*>(&w) != nullptr; },
        [](QWidget& box) {
            ExpectEverythingReadable(box);
            EXPECT_TRUE(Readable(AccessibleTreeOf(&box), QString::fromUtf8("未完成です")));
        },
        [](QWidget& box) { static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click(); });
}

// ---- The pieces ----

using AccessiblePieces = AccessiblePlayWindow;

// The pieces' letter names by number, as a player knows them.
constexpr const char* kLetters = "XITUZVWLYNPF";

// Checks the starting state, with all pieces off the board: the board's own description, then each
// piece's name, description, place in the tree, screen rectangle and state. Piece numbers start at
// 1, but child indexes and kLetters start at 0, hence n - 1.
TEST_F(AccessiblePieces, TwelveNamedPiecesOnTheBoardSurface)
{
    QAccessibleInterface* b = board();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->role(), QAccessible::Canvas);
    EXPECT_EQ(b->text(QAccessible::Name), QString::fromUtf8("盤面"));
    // With nothing laid, every one of the six rows is reported free from column 1 to column 10.
    EXPECT_EQ(b->text(QAccessible::Description),
              QString::fromUtf8("盤上のピース 0 個, 空き: 1行 1〜10列, 2行 1〜10列, 3行 1〜10列, "
                                "4行 1〜10列, 5行 1〜10列, 6行 1〜10列"));
    ASSERT_EQ(b->childCount(), kPieceCount);
    for (int n = 1; n <= kPieceCount; ++n) {
        QAccessibleInterface* p = piece(n);
        ASSERT_NE(p, nullptr) << n;
        EXPECT_TRUE(p->isValid());
        EXPECT_EQ(p->role(), QAccessible::Graphic);
        EXPECT_EQ(p->text(QAccessible::Name), QString::fromUtf8("ピース %1").arg(n));
        EXPECT_EQ(p->text(QAccessible::Description),
                  QString::fromUtf8("%1 盤外").arg(QLatin1Char(kLetters[n - 1])));
        EXPECT_EQ(p->parent(), b);
        EXPECT_EQ(b->indexOfChild(p), n - 1);
        // The same interface each time: assistive technology keeps referring to it.
        EXPECT_EQ(piece(n), p);

        // Where it lies on screen, and a point on one of its cells finds it.
        const PixelRect r = game().pieceRect(n);
        EXPECT_EQ(p->rect(), QRect(global(QPoint(r.x, r.y)), QSize(r.width, r.height))) << n;
        // The centre of the rectangle would not do: a shape such as the U leaves part of its box
        // empty, and another piece may lie in front. pointOn gives the middle of a cell that
        // really belongs to piece n.
        const QPoint on = pointOn(n);
        ASSERT_FALSE(on.isNull()) << n;
        const QPoint g = global(on);
        EXPECT_EQ(b->childAt(g.x(), g.y()), p) << n;
        // Focusable and selectable say what a piece can become, so they are set even now, while
        // selected and focused stay clear because nothing has been pressed.
        const QAccessible::State state = p->state();
        EXPECT_TRUE(state.focusable);
        EXPECT_TRUE(state.selectable);
        EXPECT_FALSE(state.selected);
        EXPECT_FALSE(state.focused);
        EXPECT_FALSE(state.invisible);
    }
    // Between the pieces is the board itself.
    const QPoint empty = global(SnapPoint(5, 3) + QPoint(16, 16));
    // Null means that no child lies at the point, which leaves the board as the answer. The point
    // is the middle of column 5, row 3: (128 + 4 × 32 + 16, 40 + 2 × 32 + 16) = (272, 120) on the
    // surface.
    EXPECT_EQ(b->childAt(empty.x(), empty.y()), nullptr);
}

TEST_F(AccessiblePieces, TheSelectedPieceIsTheFocusedChild)
{
    // The button stays down during the checks that follow, so piece 4 is held as well as selected.
    press(pointOn(4));
    ASSERT_EQ(game().SelPiece, 4);
    EXPECT_TRUE(piece(4)->state().focused);
    EXPECT_TRUE(piece(4)->state().selected);
    // Only the start is compared, because a held piece's description goes on to say where it is.
    EXPECT_TRUE(
        piece(4)->text(QAccessible::Description).startsWith(QString::fromUtf8("U 選択中 盤外")));
    EXPECT_EQ(board()->focusChild(), piece(4));
    release(pointOn(4));

    // Another piece takes the selection from it.
    click(pointOn(9));
    ASSERT_EQ(game().SelPiece, 9);
    // Both states must leave piece 4 as piece 9 gains them, and its description must lose the word
    // for selected, so that a reader never hears two pieces as chosen.
    EXPECT_FALSE(piece(4)->state().focused);
    EXPECT_FALSE(piece(4)->state().selected);
    EXPECT_EQ(piece(4)->text(QAccessible::Description), QString::fromUtf8("U 盤外"));
    EXPECT_EQ(board()->focusChild(), piece(9));
}

TEST_F(AccessiblePieces, APlacedPieceSaysSo)
{
    drag(2, SnapPoint(1, 1));
    ASSERT_TRUE(game().piece(2).OnBoard);
    // Dropping a piece on the board ends its selection, so no child has the focus afterwards,
    // unlike after a plain click.
    ASSERT_EQ(game().SelPiece, 0);
    EXPECT_EQ(piece(2)->text(QAccessible::Description), QString::fromUtf8("I 盤上 1〜5列 1行"));
    EXPECT_EQ(board()->focusChild(), nullptr);
    // Its place on screen is the board's cells it covers.
    EXPECT_EQ(piece(2)->rect().topLeft(), global(SnapPoint(1, 1)));
}

TEST_F(AccessiblePieces, APlacedPieceSaysWhereAndTheBoardWhatIsLeft)
{
    drag(2, SnapPoint(1, 1));
    ASSERT_TRUE(game().piece(2).OnBoard);
    EXPECT_EQ(piece(2)->text(QAccessible::Description), QString::fromUtf8("I 盤上 1〜5列 1行"));
    // The piece covers columns 1 to 5 of row 1, so that row is free only from column 6, and the
    // other five rows are free throughout.
    EXPECT_EQ(board()->text(QAccessible::Description),
              QString::fromUtf8("盤上のピース 1 個, 空き: 1行 6〜10列, 2行 1〜10列, 3行 1〜10列, "
                                "4行 1〜10列, 5行 1〜10列, 6行 1〜10列"));

    // Moving a piece already laid must free its old cells as well as take the new ones. Row 1
    // becomes wholly free again, row 2 splits into columns 1 to 3 and 9 to 10 around columns 4 to
    // 8, and the number of pieces stays 1.
    drag(2, SnapPoint(4, 2));
    ASSERT_TRUE(game().piece(2).OnBoard);
    EXPECT_EQ(piece(2)->text(QAccessible::Description), QString::fromUtf8("I 盤上 4〜8列 2行"));
    EXPECT_EQ(board()->text(QAccessible::Description),
              QString::fromUtf8("盤上のピース 1 個, 空き: 1行 1〜10列, 2行 1〜3列 9〜10列, "
                                "3行 1〜10列, 4行 1〜10列, 5行 1〜10列, 6行 1〜10列"));
}

TEST_F(AccessiblePieces, AHeldPieceSaysWhereADropWouldPutIt)
{
    const QPoint at = pointOn(4);
    // The offset from the piece's corner to the pointer. Adding it to a target makes the corner,
    // not the pointer, arrive there.
    const QPoint grip = at - corner(4);
    press(at);
    ASSERT_EQ(game().SelPiece, 4);
    // Still over the tray; then over the board, a few pixels past a cell's corner, which a drop
    // snaps back to.
    EXPECT_TRUE(
        piece(4)->text(QAccessible::Description).startsWith(QString::fromUtf8("U 選択中 盤外 (")));
    // Four pixels is well under half the 32-pixel pitch, so the nearest corner is still column 3,
    // row 2. The U's box is three wide and two high, which gives columns 3 to 5 and rows 2 to 3.
    move(SnapPoint(3, 2) + QPoint(4, 4) + grip);
    EXPECT_EQ(piece(4)->text(QAccessible::Description),
              QString::fromUtf8("U 選択中 3〜5列 2〜3行の上"));
    // Partly past the right edge: where it would lie if the board went on.
    move(SnapPoint(9, 2) + QPoint(4, 4) + grip);
    // Three columns from 9 reach 11, one past the board's tenth, so the piece counts as off the
    // board and its place is put in brackets.
    EXPECT_EQ(piece(4)->text(QAccessible::Description),
              QString::fromUtf8("U 選択中 盤外 (9〜11列 2〜3行)"));
    // 72 pixels are 2.25 pitches, which rounds to two cells left and up from column 1, row 1. The
    // box then starts at column -1, row -1, counting through zero, and is off the board although
    // its last column is 1.
    move(SnapPoint(1, 1) - QPoint(72, 72) + grip);
    EXPECT_EQ(piece(4)->text(QAccessible::Description),
              QString::fromUtf8("U 選択中 盤外 (-1〜1列 -1〜0行)"));
    move(SnapPoint(4, 3) + QPoint(4, 4) + grip);
    // Let go at the point of the last move, the piece snaps to column 4, row 3. Its description
    // changes from hovering over cells to lying on them, and the word for selected goes.
    release(SnapPoint(4, 3) + QPoint(4, 4) + grip);
    EXPECT_EQ(piece(4)->text(QAccessible::Description), QString::fromUtf8("U 盤上 4〜6列 3〜4行"));
}

TEST_F(AccessiblePieces, PiecesGoWithTheirWindow)
{
    QAccessibleInterface* p = piece(1);
    // The id is taken while the window exists, because p must not be used once the window is
    // destroyed. Looking the id up afterwards asks Qt's registry without touching the old
    // interface.
    const QAccessible::Id id = QAccessible::uniqueId(p);
    m_window.reset();
    // The id no longer names an interface: nothing is left to answer for a piece of a window
    // that is gone.
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
}

} // namespace
} // namespace ostrivan::test
