// The main window's menu items end to end: the program ends from any dialog state, the
// how-to-play dialog leaves the board playable, and a second opening shows the same window.
#include "app/BoardView.h"
#include "app/FormMain.h"
#include "colours/DialogColor.h"
#include "help/DialogAbout.h"
#include "help/HowToPlayText.h"
#include "history/DialogHist.h"
#include "pieces/Pieces.h"
#include "support/ModalBoxes.h"
#include "support/OpenMenus.h"
#include "support/RunUntilQuit.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace ostrivan;
using ostrivan::test::RunUntilQuit;

namespace {

QAction* Item(FormMain& window, const char* name)
{
    auto* action = window.findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
}

class MenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window = std::make_unique<FormMain>(m_dir.path());
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    test::TempDir m_dir;
    std::unique_ptr<FormMain> m_window;
};

TEST_F(MenuTest, ExitEndsTheProgramWhileHowToPlayIsOpen)
{
    EXPECT_TRUE(RunUntilQuit([this] {
        Item(*m_window, "MenuAppHowto")->trigger();
        ASSERT_NE(m_window->howToPlayDialog(), nullptr);
        EXPECT_TRUE(m_window->howToPlayDialog()->isVisible());
        Item(*m_window, "MenuGameExit")->trigger();
    }));
}

TEST_F(MenuTest, ClosingTheMainWindowEndsTheProgramAfterDialogsWereHidden)
{
    // The colour and history dialogs, each hidden with its "閉じる" as soon as it is shown.
    test::BoxAnswerer boxes;
    boxes.onDialog([](QDialog& dialog) {
        const QString name = QString::fromLatin1(
            qobject_cast<DialogColor*>(&dialog) != nullptr ? "BtnClose" : "CancelButton");
        auto* button = dialog.findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    });
    EXPECT_TRUE(RunUntilQuit([this] {
        Item(*m_window, "MenuColor")->trigger();
        Item(*m_window, "MenuPatternRef")->trigger();
        Item(*m_window, "MenuAppHowto")->trigger();
        m_window->close();
    }));
    m_window.reset();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

TEST_F(MenuTest, EscClosesEveryDialog)
{
    // The modal ones, each as the menu shows it: Esc where the dialog's focus is ends the
    // showing. A guard ends a showing the key left open, so the test fails instead of hanging.
    for (const char* item : {"MenuColor", "MenuPatternRef", "MenuHelpVersion"}) {
        SCOPED_TRACE(item);
        bool closed = false;
        test::BoxAnswerer boxes;
        boxes.onDialog([&](QDialog& dialog) {
            QPointer<QDialog> shown(&dialog);
            QTimer::singleShot(3000, &dialog, [shown] {
                if (shown)
                    shown->done(-1);
            });
            QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Escape);
            closed = shown.isNull() || shown->isHidden();
        });
        Item(*m_window, item)->trigger();
        EXPECT_TRUE(closed);
    }
    // How-to-play, which leaves the board playable, from its text box.
    Item(*m_window, "MenuAppHowto")->trigger();
    QPointer<DialogAbout> howTo = m_window->howToPlayDialog();
    ASSERT_FALSE(howTo.isNull());
    ASSERT_TRUE(howTo->isVisible());
    QTest::keyClick(howTo->focusWidget() ? howTo->focusWidget() : howTo.data(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(howTo.isNull() || howTo->isHidden());
}

TEST_F(MenuTest, HowToPlayIsOneModelessWindowAndTheBoardStaysPlayable)
{
    Item(*m_window, "MenuAppHowto")->trigger();
    DialogAbout* first = m_window->howToPlayDialog();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isModal());
    Item(*m_window, "MenuAppHowto")->trigger();
    EXPECT_EQ(m_window->howToPlayDialog(), first);

    // A drag of piece 2 onto the board's top-left corner, with the dialog still open.
    QWindow* window = m_window->windowHandle();
    const QPoint origin = m_window->surface()->mapTo(m_window.get(), QPoint(0, 0));
    QTest::mousePress(window, Qt::LeftButton, {}, origin + QPoint(30, 270));
    QTest::mouseMove(window, origin + QPoint(100, 120));
    QTest::mouseMove(window, origin + QPoint(145, 52));
    QTest::mouseRelease(window, Qt::LeftButton, {}, origin + QPoint(145, 52));
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(m_window->game().piece(2).OnBoard);
    EXPECT_EQ(m_window->game().board.at(1, 1), 2);
    EXPECT_EQ(m_window->game().board.at(5, 1), 2);
}

TEST_F(MenuTest, NewGameReturnsEveryPieceToTheTray)
{
    GameState& game = m_window->game();
    game.GripX = 5;
    game.GripY = 5;
    PieceSelect(game, 2);
    PieceDrag(game, 128, 40);
    PieceDragEnd(game);
    ASSERT_TRUE(PieceDrop(game, 138, 50));
    PieceRelease(game);
    PieceSelect(game, 8);
    ASSERT_EQ(PieceCountLoose(game), 11);

    Item(*m_window, "GameNew")->trigger();
    EXPECT_EQ(PieceCountLoose(game), 12);
    EXPECT_EQ(game.SelPiece, 0);
    EXPECT_EQ(game.board.cells, CellArray{});
    EXPECT_EQ(m_window->game().pieceRect(2).x, 13);
    EXPECT_EQ(m_window->game().pieceRect(2).y, 258);
    EXPECT_EQ(m_window->game().pieceRect(8).x, 383);
    EXPECT_EQ(m_window->game().pieceRect(8).y, 339);
}

TEST_F(MenuTest, RegisteringAnIncompleteBoardSaysSo)
{
    test::BoxAnswerer boxes;
    Item(*m_window, "MenuPatternSave")->trigger();
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("未完成です")});
    EXPECT_EQ(boxes.captions, QStringList{QStringLiteral("Ostrivan Packing")});
    EXPECT_EQ(boxes.icons, QList<QMessageBox::Icon>{QMessageBox::NoIcon});
    EXPECT_FALSE(std::filesystem::exists(m_dir.path() / "Ostrivan.rec"));
}

// The how-to-play text names menu items and their keys; each must be in the menu it names, with
// that caption and that key.
TEST_F(MenuTest, TheHowToPlayTextNamesTheMenusAsTheyAre)
{
    // The text without its line breaks and indents, as the player reads it.
    QString text;
    for (const QString& line : HowToPlayText().split(QStringLiteral("\r\n")))
        text += QString(line).remove(QRegularExpression(QStringLiteral("^\u3000+")));

    struct Named
    {
        const char* menu;
        const char* item;
        const char* words; // how the text names it
        QKeySequence key;
    };
    const Named named[] = {
        {"MenuGame", "GameNew", "メニューバーのｹﾞｰﾑから新たに始めるを", {}},
        {"MenuGame", "MenuUndo", "メニューバーのｹﾞｰﾑから元に戻す(Ctrl+Z)",
         QKeySequence(QStringLiteral("Ctrl+Z"))},
        {"MenuGame", "MenuRedo", "やり直し(Ctrl+Y)", QKeySequence(QStringLiteral("Ctrl+Y"))},
        {"MenuGame", "MenuHint", "メニューバーのｹﾞｰﾑからヒント(Ctrl+H)",
         QKeySequence(QStringLiteral("Ctrl+H"))},
        {"MenuGame", "MenuTidy", "メニューバーのｹﾞｰﾑからピースを片付けるを", {}},
        {"MenuOpt", "MenuSolutionCount", "メニューバーのｵﾌﾟｼｮﾝから解の数を表示を", {}},
    };
    test::OpenEachMenu(m_window.get());
    for (const Named& n : named) {
        const QString words = QString::fromUtf8(n.words);
        EXPECT_TRUE(text.contains(words)) << n.words;
        auto* menu = m_window->findChild<QMenu*>(QString::fromLatin1(n.menu));
        ASSERT_NE(menu, nullptr) << n.menu;
        QAction* item = Item(*m_window, n.item);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(menu->actions().contains(item)) << n.item << " is not in " << n.menu;
        // The caption less its access key is what the text calls it.
        const QString caption =
            QString(item->text()).remove(QRegularExpression(QStringLiteral("\\(&.\\)$")));
        EXPECT_TRUE(words.contains(caption)) << n.item << ": " << caption.toStdString();
        const QString menuCaption =
            QString(menu->title()).remove(QRegularExpression(QStringLiteral("\\(&.\\)$")));
        if (words.startsWith(QString::fromUtf8("メニューバーの"))) {
            EXPECT_TRUE(words.contains(menuCaption)) << n.item << ": " << menuCaption.toStdString();
        }
        if (!n.key.isEmpty()) {
            EXPECT_TRUE(item->shortcuts().contains(n.key)) << n.item;
        }
    }
}

// The items are put into a menu only when it first opens; a player who has never opened one
// still reaches every item by its access keys, as the menus are opened by them, and a
// submenu's items as the submenu opens.
struct AccessKeys
{
    const char* item;
    Qt::Key menu;
    std::vector<Qt::Key> keys; // in the popup that the previous key opened
};

class AccessKeyTest : public MenuTest, public ::testing::WithParamInterface<AccessKeys>
{
};

TEST_P(AccessKeyTest, ReachTheItemInAMenuNeverOpenedBefore)
{
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    QAction* item = Item(*m_window, GetParam().item);
    ASSERT_NE(item, nullptr);
    QSignalSpy triggered(item, &QAction::triggered);
    QTest::keyClick(m_window->surface(), GetParam().menu, Qt::AltModifier);
    for (const Qt::Key key : GetParam().keys) {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << "no menu open for " << QTest::toString(key);
        QTest::keyClick(popup, key);
    }
    EXPECT_EQ(triggered.count(), 1);
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    for (QDialog* dialog : m_window->findChildren<QDialog*>())
        dialog->close();
}

INSTANTIATE_TEST_SUITE_P(
    Menus, AccessKeyTest,
    ::testing::Values(AccessKeys{"GameNew", Qt::Key_G, {Qt::Key_N}},
                      AccessKeys{"MenuTidy", Qt::Key_G, {Qt::Key_T}},
                      AccessKeys{"MenuGallery", Qt::Key_R, {Qt::Key_G}},
                      AccessKeys{"MenuLetters", Qt::Key_O, {Qt::Key_L}},
                      AccessKeys{"MenuZoom2", Qt::Key_O, {Qt::Key_Z, Qt::Key_Down, Qt::Key_Return}},
                      AccessKeys{"MenuAppHowto", Qt::Key_H, {Qt::Key_P}}),
    [](const ::testing::TestParamInfo<AccessKeys>& param) {
        return std::string(param.param.item);
    });

// Nor do the keys of an item wait for its menu: Ctrl+Z in a window whose menus were never opened.
TEST_F(MenuTest, AnItemsKeysWorkBeforeItsMenuWasOpened)
{
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    struct Keys
    {
        const char* item;
        QKeyCombination key;
    };
    for (const Keys& k :
         {Keys{"MenuUndo", Qt::CTRL | Qt::Key_Z}, Keys{"MenuRedo", Qt::CTRL | Qt::Key_Y},
          Keys{"MenuRedo", Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
          Keys{"MenuHint", Qt::CTRL | Qt::Key_H}}) {
        QAction* item = Item(*m_window, k.item);
        // Enabled, as with a step to undo or redo and tilings to hint from: what each does then
        // is tested elsewhere.
        item->setEnabled(true);
        QSignalSpy triggered(item, &QAction::triggered);
        QTest::keyClick(m_window->surface(), k.key.key(), k.key.keyboardModifiers());
        EXPECT_EQ(triggered.count(), 1) << k.item;
    }
}

} // namespace
