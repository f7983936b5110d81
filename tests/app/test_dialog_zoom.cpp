// The dialogs at the window's zoom: each pixel of a dialog's own picture an exact square of two
// or three, its fixed size times the zoom, the mouse mapped back to the control it points at,
// and its texts still read through the accessibility tree.
#include "app/AccessibilitySupport.h"
#include "app/FormMain.h"
#include "history/DialogGallery.h"
#include "history/PatternFiles.h"
#include "pieces/GameFixture.h"
#include "pieces/MoreSolutions.h"
#include "platform/DialogZoom.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace ostrivan::test {
namespace {

// What the window shows, as its backing store holds it.
QImage Shown(QWidget& dialog)
{
    QCoreApplication::processEvents();
    QImage shown = dialog.screen()->grabWindow(dialog.winId()).toImage();
    if (shown.isNull())
        shown = dialog.grab().toImage();
    return shown.convertToFormat(QImage::Format_RGB32);
}

struct DialogCase
{
    const char* name;
    const char* menuItem;
    const char* dialog;
    bool modal;
};

class DialogZoomTest : public ::testing::TestWithParam<std::tuple<DialogCase, int>>
{
protected:
    void SetUp() override
    {
        m_window = std::make_unique<FormMain>(m_dir.path());
        m_window->setClock([] { return kFixedNow; });
        ASSERT_EQ(FileSave(m_window->historyFiles(), testing::kSolution, kFixedNow),
                  Registration::New(1));
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void TearDown() override
    {
        zoom(1);
        m_window.reset();
    }
    void zoom(int z)
    {
        QAction* item = m_window->findChild<QAction*>(QStringLiteral("MenuZoom%1").arg(z));
        ASSERT_NE(item, nullptr);
        item->trigger();
        ASSERT_EQ(DialogZoom(), z);
    }

    // Opens the dialog from its menu item, runs `look` on it once it is on screen, and closes it.
    void whileOpen(const DialogCase& c, const std::function<void(QDialog&)>& look)
    {
        const auto inspect = [&look](QWidget& window) {
            auto& dialog = static_cast<QDialog&>(window);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            // The gallery's progress, once its records are counted.
            // The gallery once its records are counted and its pictures laid out.
            if (auto* progress = dialog.findChild<QLabel*>(QStringLiteral("GalleryProgress"))) {
                ASSERT_TRUE(QTest::qWaitFor([progress] { return !progress->text().isEmpty(); }));
                auto* list = dialog.findChild<QListView*>(QStringLiteral("GalleryList"));
                ASSERT_TRUE(QTest::qWaitFor([list] {
                    const QModelIndex first = list->model()->index(0, 0);
                    return list->indexAt(list->visualRect(first).center()) == first;
                }));
                QTest::qWait(20);
            }
            look(dialog);
        };
        QAction* item = m_window->findChild<QAction*>(QString::fromLatin1(c.menuItem));
        ASSERT_NE(item, nullptr);
        if (c.modal) {
            // Looked at from inside the dialog's own event loop, then closed.
            WhenShown shown(
                Named(c.dialog), [](QWidget&) {},
                [&inspect](QWidget& dialog) {
                    inspect(dialog);
                    dialog.hide();
                });
            item->trigger();
            ASSERT_TRUE(shown.seen()) << c.dialog;
            return;
        }
        item->trigger();
        auto* dialog = m_window->findChild<QDialog*>(QString::fromLatin1(c.dialog));
        ASSERT_NE(dialog, nullptr);
        inspect(*dialog);
        dialog->hide();
    }

    TempDir m_dir;
    std::unique_ptr<FormMain> m_window;
};

TEST_P(DialogZoomTest, EveryPixelIsAnExactSquare)
{
    const auto& [c, z] = GetParam();
    QImage single;
    QSize fixedSize;
    bool fixed = false;
    whileOpen(c, [&](QDialog& dialog) {
        single = Shown(dialog);
        fixed = dialog.minimumSize() == dialog.maximumSize();
        fixedSize = dialog.size();
    });
    ASSERT_FALSE(single.isNull());

    zoom(z);
    QImage large;
    whileOpen(c, [&](QDialog& dialog) {
        if (fixed) {
            EXPECT_EQ(dialog.minimumSize(), fixedSize * z);
            EXPECT_EQ(dialog.maximumSize(), fixedSize * z);
        }
        large = Shown(dialog);
        // Still read as controls with their texts, not as one picture.
        ExpectEverythingReadable(dialog);
    });
    ASSERT_EQ(large.size(), single.size() * z);
    int wrong = 0;
    for (int y = 0; y < large.height(); ++y) {
        for (int x = 0; x < large.width(); ++x)
            wrong += large.pixel(x, y) != single.pixel(x / z, y / z) ? 1 : 0;
    }
    EXPECT_EQ(wrong, 0) << "of " << large.width() * large.height();
    if (wrong != 0) {
        single.save(QStringLiteral("/tmp/zoom-single-%1.png").arg(c.name));
        large.save(QStringLiteral("/tmp/zoom-large-%1.png").arg(c.name));
    }

    // Back at one, every pixel as it was.
    zoom(1);
    whileOpen(c, [&](QDialog& dialog) { EXPECT_EQ(Shown(dialog), single); });
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogZoomTest,
    ::testing::Combine(
        ::testing::Values(DialogCase{"history", "MenuPatternRef", "DialogHist", true},
                          DialogCase{"colours", "MenuColor", "DialogColor", true},
                          DialogCase{"about", "MenuHelpVersion", "frmAbout", true},
                          DialogCase{"howToPlay", "MenuAppHowto", "DialogAbout", false},
                          DialogCase{"gallery", "MenuGallery", "DialogGallery", false},
                          DialogCase{"message", "MenuPatternSave", "OstrivanMessageBox", true}),
        ::testing::Values(2, 3)),
    [](const auto& param) {
        return std::string(std::get<0>(param.param).name) + "X" +
               std::to_string(std::get<1>(param.param));
    });

class DialogZoomClickTest : public DialogZoomTest
{
};

// A click through the window system at x2 lands on the control whose picture it hits, to the
// last pixel: the OK button's far corner closes the version dialog, the pixel right of it does
// not.
TEST_F(DialogZoomClickTest, AClickLandsOnTheControlItsPictureShows)
{
    zoom(2);
    const DialogCase about{"about", "MenuHelpVersion", "frmAbout", true};
    bool closedBeside = true;
    bool closedOnCorner = false;
    QAction* item = m_window->findChild<QAction*>(QString::fromLatin1(about.menuItem));
    WhenShown shown(
        Named(about.dialog), [](QWidget&) {},
        [&](QWidget& dialog) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            auto* ok = dialog.findChild<QAbstractButton*>(QStringLiteral("cmdOK"));
            ASSERT_NE(ok, nullptr);
            const QRect r = ok->geometry();
            QWindow* window = dialog.windowHandle();
            QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(2 * (r.right() + 1), 2 * r.top()));
            closedBeside = !dialog.isVisible();
            QTest::mouseClick(window, Qt::LeftButton, {},
                              QPoint(2 * r.right() + 1, 2 * r.bottom() + 1));
            closedOnCorner = !dialog.isVisible();
            if (dialog.isVisible())
                dialog.close();
        });
    item->trigger();
    ASSERT_TRUE(shown.seen());
    EXPECT_FALSE(closedBeside);
    EXPECT_TRUE(closedOnCorner);
}

// In the gallery at x3: a click on the second picture chooses it, as at x1.
TEST_F(DialogZoomClickTest, AClickInTheGalleryChoosesThePictureShown)
{
    ASSERT_EQ(FileSave(m_window->historyFiles(), testing::kSolution2, kFixedNow),
              Registration::New(2));
    zoom(3);
    m_window->findChild<QAction*>(QStringLiteral("MenuGallery"))->trigger();
    DialogGallery* gallery = m_window->gallery();
    ASSERT_NE(gallery, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gallery));
    auto* list = gallery->findChild<QListView*>(QStringLiteral("GalleryList"));
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount() == 2; }));
    QCoreApplication::processEvents();
    const QRect second = list->visualRect(list->model()->index(1, 0));
    const QPoint at = list->viewport()->mapTo(gallery, second.bottomRight());
    QTest::mouseClick(gallery->windowHandle(), Qt::LeftButton, {}, at * 3 + QPoint(2, 2));
    EXPECT_EQ(list->currentIndex().row(), 1);
    // The picture follows: it is the controls' own, chosen picture and all, each pixel
    // repeated.
    const QImage shown = Shown(*gallery);
    auto* zoomed = gallery->findChild<QWidget*>(QStringLiteral("DialogZoomPicture"));
    ASSERT_NE(zoomed, nullptr);
    zoomed->hide();
    const QImage own = gallery->grab(QRect(QPoint(), gallery->size() / 3))
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
    zoomed->show();
    int wrong = 0;
    for (int y = 0; y < own.height() * 3; ++y) {
        for (int x = 0; x < own.width() * 3; ++x)
            wrong += shown.pixel(x, y) != own.pixel(x / 3, y / 3) ? 1 : 0;
    }
    EXPECT_EQ(wrong, 0);

    // The order's list of choices opens under the order's picture, and a choice in it counts.
    auto* order = gallery->findChild<QComboBox*>(QStringLiteral("GalleryOrder"));
    const QRect box = order->geometry();
    QTest::mouseClick(gallery->windowHandle(), Qt::LeftButton, {}, box.center() * 3);
    QWidget* popup = order->view()->window();
    ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }));
    const QPoint corner = gallery->mapToGlobal(QPoint());
    EXPECT_GE(popup->x(), corner.x() + 3 * box.left() - 3) << popup->x();
    EXPECT_LT(popup->x(), corner.x() + 3 * box.right());
    EXPECT_GE(popup->y(), corner.y() + 3 * box.top() - popup->height());
    EXPECT_LE(popup->y(), corner.y() + 3 * (box.bottom() + 1));
    // The list takes no click so soon after the one that opened it.
    QTest::keyClick(order->view(), Qt::Key_Down);
    QTest::keyClick(order->view(), Qt::Key_Return);
    EXPECT_EQ(order->currentIndex(), 1);
    gallery->hide();
}

} // namespace
} // namespace ostrivan::test
