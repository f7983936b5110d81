/*
 * Checks the how-to-play dialog and the version dialog as a user meets them: text, geometry, keys,
 * mouse and painted pixels. The how-to-play tests share a fixture that makes a fresh dialog under
 * a plain parent widget and follows it through a QPointer, so a test can tell a window that was
 * merely hidden from one that was destroyed. Destruction shows only once DeleteLater has delivered
 * the pending deletes, which is why that call stands between closing a window and looking at the
 * pointer. The version dialog lives on the stack instead, and its modal tests arrange the key or
 * click before exec() blocks, with a timer to end a showing that nothing closed.
 */
#include "help/DialogAbout.h"
#include "help/FrmAbout.h"
#include "help/HowToPlayText.h"
#include "platform/AppIcon.h"
#include "support/DialogChecks.h"
#include "support/ModalBoxes.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

namespace ostrivan {
namespace {

// Looks through all descendants of the parent, not just its direct children. A missing name is
// recorded with EXPECT, since gtest's ASSERT cannot be used in a function that returns a value,
// and the null still goes back to the caller.
template <typename T> T* Child(QWidget& parent, const char* name)
{
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// A deferred delete waits for control to return to an event loop, and a test body runs outside
// one. Naming the event type delivers those deletes now, for all objects because the receiver is
// null.
void DeleteLater()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- The how-to-play dialog ----

class DialogAboutTest : public ::testing::Test
{
protected:
    // The parent is set, but the test deletes the dialog itself in TearDown. Deleting a child
    // takes it out of its parent's list, so m_parent does not delete it again, and where a test
    // has already discarded the window the pointer is null and the delete does nothing.
    void SetUp() override { m_dialog = new DialogAbout(&m_parent); }
    void TearDown() override { delete m_dialog.data(); }

    QPlainTextEdit* box() { return Child<QPlainTextEdit>(*m_dialog, "Text1"); }
    QString line(int n) { return m_dialog->text().split(QStringLiteral("\r\n")).value(n - 1); }

    QWidget m_parent;
    // Turns null by itself when the dialog is destroyed, which the closing tests rely on.
    QPointer<DialogAbout> m_dialog;
};

TEST_F(DialogAboutTest, HoldsTheTextWithItsLineBreaks)
{
    const QString text = m_dialog->text();
    EXPECT_EQ(text, HowToPlayText());
    EXPECT_TRUE(text.startsWith(QStringLiteral("\r\n")));
    EXPECT_FALSE(text.endsWith(QStringLiteral("\r\n")));
    // The three equal counts belong together: 108 pairs, 108 CRs and 108 LFs leave no CR or LF
    // standing outside a pair. 108 breaks separate 109 lines.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 108);
    EXPECT_EQ(text.count(QLatin1Char('\r')), 108);
    EXPECT_EQ(text.count(QLatin1Char('\n')), 108);
    // The box shows the same 109 lines.
    EXPECT_EQ(box()->document()->blockCount(), 109);
    // The document keeps lines as blocks and gives them back joined by a bare LF, so the expected
    // text needs its CRs removed first.
    EXPECT_EQ(box()->toPlainText(),
              QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

TEST_F(DialogAboutTest, LaysOutWindowAndControls)
{
    EXPECT_EQ(m_dialog->windowTitle(), QStringLiteral("Ostrivan Packing"));
    EXPECT_EQ(m_dialog->size(), QSize(487, 397));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(m_dialog->minimumSize(), m_dialog->maximumSize());
    // Read before the window has been shown, so no window manager has had a chance to move it.
    EXPECT_EQ(m_dialog->pos(), QPoint(184, 250));
    EXPECT_FALSE(m_dialog->isModal());
    EXPECT_FALSE(m_dialog->windowIcon().isNull());
    test::ExpectFixedDialogFrame(*m_dialog);

    EXPECT_EQ(box()->geometry(), QRect(16, 16, 457, 321));
    auto* ok = Child<QPushButton>(*m_dialog, "OKButton");
    EXPECT_EQ(ok->geometry(), QRect(184, 360, 81, 25));
    EXPECT_EQ(ok->text(), QString::fromUtf8("閉じる"));
    // Qt makes push buttons in a dialog auto-default unless told otherwise, so both properties
    // have to be off for the button to keep its plain look.
    EXPECT_FALSE(ok->isDefault());
    EXPECT_FALSE(ok->autoDefault());
}

TEST_F(DialogAboutTest, TextCanBeSelectedAndScrolledButNotChanged)
{
    m_dialog->show();
    // The scroll bars' visibility and range depend on the final layout, so the checks wait until
    // the window is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog));
    QPlainTextEdit* text = box();
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(text->verticalScrollBar()->isVisible());
    EXPECT_GT(text->verticalScrollBar()->maximum(), 0) << "109 lines do not fit the box";
    // Long lines wrap at the right edge instead of scrolling sideways.
    EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);

    const QString before = text->toPlainText();
    text->setFocus();
    // Typing, Delete and Backspace are each sent to the box itself; the comparison after them
    // covers all three at once.
    QTest::keyClicks(text, QStringLiteral("abc"));
    QTest::keyClick(text, Qt::Key_Delete);
    QTest::keyClick(text, Qt::Key_Backspace);
    EXPECT_EQ(text->toPlainText(), before);

    // Refusing edits must not cost the box its keyboard handling: Ctrl+A still selects, and
    // Ctrl+End still moves the view down.
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(text->textCursor().hasSelection());

    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    EXPECT_GT(text->verticalScrollBar()->value(), 0);
}

// x of each character position of one line of the box, as laid out by the box itself.
std::vector<qreal> LaidOutX(QPlainTextEdit& box, int lineNumber)
{
    const QTextBlock block = box.document()->findBlockByNumber(lineNumber - 1);
    // The box lays blocks out as they scroll into view; asking for the block's rectangle lays
    // it out now.
    box.document()->documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    std::vector<qreal> xs;
    // A wrapped line has no single run of x positions, so the result stays empty and the callers'
    // size checks fail instead of comparing positions from different rows.
    if (!layout || layout->lineCount() != 1)
        return xs;
    // A block's length includes its separator, so this runs over the cursor positions from 0 to
    // the end of the text. Nine characters give length 10 and ten positions, the last being the
    // right edge of the ninth.
    for (int i = 0; i <= block.length() - 1; ++i)
        xs.push_back(layout->lineAt(0).cursorToX(i));
    return xs;
}

TEST_F(DialogAboutTest, FiguresLineUpInTheFixedPitchFont)
{
    m_dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog));
    QPlainTextEdit* text = box();
    const QFontMetricsF metrics(text->font());
    // The unit for all widths below: one ASCII blank. The full-width blank and both squares must
    // measure exactly two of it, or columns mixing them could not line up.
    const qreal half = metrics.horizontalAdvance(QLatin1Char(' '));
    EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QChar(0x3000)), 2 * half);
    EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QString::fromUtf8("□")), 2 * half);
    EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QString::fromUtf8("■")), 2 * half);

    // Lines 43 to 45: the figure's columns are characters 6..9 (line 44 starts one further
    // left); each column holds the same x on all three lines.
    struct Column
    {
        int line;
        int index;
        const char* mark;
    };
    constexpr Column columns[] = {
        {43, 6, "□"}, {44, 6, "□"}, {45, 6, "□"}, {43, 8, "■"}, {44, 8, "■"},
        {45, 8, "■"}, {44, 5, "□"}, {44, 7, "□"}, {45, 7, "■"}, {44, 9, "■"},
    };
    for (const Column& c : columns) {
        // Makes sure the mark really stands at this index before its position is measured;
        // otherwise the right x could be found for the wrong character.
        ASSERT_EQ(line(c.line).mid(c.index, 1), QString::fromUtf8(c.mark))
            << c.line << ":" << c.index;
        // Holds because the characters before the mark are all full-width: index 6 lies 12 half
        // widths from the left, index 9 lies 18.
        const qreal expected = c.index * 2 * half;
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(line(c.line).left(c.index)), expected)
            << c.line << ":" << c.index;
        const std::vector<qreal> xs = LaidOutX(*text, c.line);
        ASSERT_GT(xs.size(), static_cast<std::size_t>(c.index)) << c.line;
        // The font metrics alone do not prove what the box does, so its own layout is measured
        // too. Subtracting the first position leaves only the distance within the line.
        EXPECT_NEAR(xs[static_cast<std::size_t>(c.index)] - xs[0], expected, 0.01) << c.line;
    }

    // Lines 49 to 51: twelve full-width characters and one ASCII blank each; the second
    // figure ends at the same x and the first figure's right edge lines up as well.
    for (int n = 49; n <= 51; ++n) {
        const QString l = line(n);
        // Twelve full-width characters make 24 half widths and the blank one more, 25 in all. The
        // first figure takes eight characters before the blank, hence 16 below.
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(l), 25 * half) << n;
        const int blank = static_cast<int>(l.indexOf(QLatin1Char(' ')));
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(l.left(blank)), 16 * half) << n;
        const std::vector<qreal> xs = LaidOutX(*text, n);
        // One position more than there are characters: 13 characters give 14 positions, so back()
        // is the right edge of the line.
        ASSERT_EQ(xs.size(), static_cast<std::size_t>(l.size() + 1)) << n;
        EXPECT_NEAR(xs.back() - xs.front(), 25 * half, 0.01) << n;
    }
}

TEST_F(DialogAboutTest, EveryLineFitsTheBoxWithoutWrapping)
{
    // The text is wrapped by hand; a line the box wrapped again would break a sentence twice.
    m_dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog));
    const QTextDocument* document = box()->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Forces the layout of blocks that have not scrolled into view; without it their line
        // count would say nothing about wrapping.
        document->documentLayout()->blockBoundingRect(block);
        ASSERT_NE(block.layout(), nullptr);
        EXPECT_EQ(block.layout()->lineCount(), 1) << "line " << block.blockNumber() + 1;
    }
}

TEST_F(DialogAboutTest, CloseButtonHidesAndKeepsTheWindow)
{
    m_dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog));
    // A newly built dialog would start at the top, so a position other than 0 shows later that the
    // same window came back.
    box()->verticalScrollBar()->setValue(7);

    QTest::mouseClick(Child<QPushButton>(*m_dialog, "OKButton"), Qt::LeftButton);
    // Delivered before the pointer is tested, so a delete that the click had queued would be
    // noticed here.
    DeleteLater();
    ASSERT_FALSE(m_dialog.isNull());
    EXPECT_TRUE(m_dialog->isHidden());

    // The next showing is the same window, text and scroll position.
    m_dialog->show();
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_EQ(box()->verticalScrollBar()->value(), 7);
    EXPECT_EQ(m_dialog->text(), HowToPlayText());
}

TEST_F(DialogAboutTest, EscapeDiscardsTheWindowAsTheCloseBoxDoes)
{
    // From the dialog itself and from the focused text box, which does not take the key.
    for (const bool fromBox : {false, true}) {
        SCOPED_TRACE(fromBox ? "text box" : "dialog");
        // The first round discards the fixture's dialog, so the second needs a new one.
        if (m_dialog.isNull())
            m_dialog = new DialogAbout(&m_parent);
        m_dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog));
        // The cast gives both branches a common type, as the text box and the dialog are unrelated
        // pointer types.
        QTest::keyClick(fromBox ? static_cast<QWidget*>(box()) : m_dialog.data(), Qt::Key_Escape);
        DeleteLater();
        EXPECT_TRUE(m_dialog.isNull());
    }
}

TEST_F(DialogAboutTest, EnterHidesTheWindowAsCloseDoes)
{
    struct Case
    {
        const char* name;
        Qt::Key key;
        const char* focus; // the control that has the focus when the key comes
    };
    const Case cases[] = {
        {"Return in the text", Qt::Key_Return, "Text1"},
        {"keypad Enter in the text", Qt::Key_Enter, "Text1"},
        {"Return on the button", Qt::Key_Return, "OKButton"},
    };
    m_dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog));
    // Set once, before the loop. Each round hides and shows the dialog again, so the position must
    // survive all three rounds.
    box()->verticalScrollBar()->setValue(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_dialog->show();
        QWidget* focus = Child<QWidget>(*m_dialog, c.focus);
        focus->setFocus();
        // Qt reports the keypad's Enter with this modifier, so the simulated key carries it as a
        // real one does.
        const Qt::KeyboardModifiers keypad =
            c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(focus, c.key, keypad);
        DeleteLater();
        // ASSERT rather than EXPECT, because the next lines and the next round use the dialog.
        ASSERT_FALSE(m_dialog.isNull());
        EXPECT_TRUE(m_dialog->isHidden());
        EXPECT_EQ(box()->verticalScrollBar()->value(), 7) << "the same window, where it was";
    }
    // The button keeps the look of a button that is not the default.
    auto* close = Child<QPushButton>(*m_dialog, "OKButton");
    EXPECT_FALSE(close->isDefault());
    EXPECT_FALSE(close->autoDefault());
}

TEST_F(DialogAboutTest, CloseBoxDiscardsTheWindow)
{
    m_dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog));
    // close() takes the path of the window's close box, unlike the OK button, which only hides. It
    // returns true when the dialog accepted the closing.
    EXPECT_TRUE(m_dialog->close());
    DeleteLater();
    EXPECT_TRUE(m_dialog.isNull());
}

// ---- The version dialog ----

TEST(FrmAbout, ShowsCaptionTitleAndVersion)
{
    QWidget parent;
    // Declared after its parent so that it is destroyed first; a parent going first would try to
    // delete an object on the stack.
    FrmAbout dialog(&parent);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Ostrivan Packingのﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(Child<QLabel>(dialog, "lblTitle")->text(), QStringLiteral("Ostrivan Packing"));
    EXPECT_EQ(Child<QLabel>(dialog, "lblVersion")->text(), QStringLiteral("Version 1.0.0"));
    EXPECT_FALSE(Child<QLabel>(dialog, "lblDisclaimer")->text().isEmpty());
    EXPECT_FALSE(Child<QLabel>(dialog, "lblDisclaimer")->text().contains(QLatin1Char('\n')));
    EXPECT_EQ(dialog.size(), QSize(382, 133));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.pos(), QPoint(156, 129));
    test::ExpectFixedDialogFrame(dialog);

    struct Place
    {
        const char* name;
        QRect geometry;
    };
    constexpr Place places[] = {
        {"picIcon", {16, 16, 36, 36}},     {"lblTitle", {70, 16, 259, 32}},
        {"lblVersion", {70, 52, 259, 15}}, {"lblDisclaimer", {8, 96, 257, 21}},
        {"cmdOK", {280, 96, 92, 23}},
    };
    for (const Place& p : places)
        EXPECT_EQ(Child<QWidget>(dialog, p.name)->geometry(), p.geometry) << p.name;
    auto* ok = Child<QPushButton>(dialog, "cmdOK");
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
}

// One way to close the version dialog. The name also becomes part of the test's name, so it must
// keep to letters, digits and underscores.
struct CloseKey
{
    const char* name;
    Qt::Key key;
};

class FrmAboutKeys : public ::testing::TestWithParam<CloseKey>
{
};

TEST_P(FrmAboutKeys, KeyClosesTheModalShowing)
{
    QWidget parent;
    FrmAbout dialog(&parent);
    bool pressed = false;
    test::BoxAnswerer inside;
    inside.onDialog([&](QDialog&) {
        // The key goes where a real one would, to the focused widget, or to the dialog when
        // nothing has the focus.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &dialog;
        QTest::keyClick(target, GetParam().key);
        pressed = true;
    });
    // A guard, so a key that does nothing fails the test rather than hanging it.
    QTimer::singleShot(3000, &dialog, [&] { dialog.done(-1); });
    // Accepted is 1 and Rejected is 0, so a result of -1 can only come from the guard. The pressed
    // flag shows besides that the key was really sent, not that the dialog ended some other way.
    const int result = dialog.exec();
    EXPECT_TRUE(pressed);
    EXPECT_NE(result, -1) << GetParam().name << " left the dialog open";
    EXPECT_TRUE(dialog.isHidden());
}

INSTANTIATE_TEST_SUITE_P(EnterAndEsc, FrmAboutKeys,
                         ::testing::Values(CloseKey{"Return", Qt::Key_Return},
                                           CloseKey{"Enter", Qt::Key_Enter},
                                           CloseKey{"Escape", Qt::Key_Escape}),
                         [](const ::testing::TestParamInfo<CloseKey>& key) {
                             return std::string(key.param.name);
                         });

TEST(FrmAbout, OkClickClosesTheModalShowing)
{
    QWidget parent;
    FrmAbout dialog(&parent);
    test::BoxAnswerer inside;
    inside.onDialog(
        [&](QDialog&) { QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton); });
    QTimer::singleShot(3000, &dialog, [&] { dialog.done(-1); });
    // A guard that fired would give -1 here, so the one comparison covers both the click and a
    // dialog left open.
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

TEST(FrmAbout, DrawsTheEtchedGrooveAndTheIcon)
{
    QWidget parent;
    FrmAbout dialog(&parent);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QImage image = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Also rules out a scaled screen, where the grabbed image would be larger and the coordinates
    // below would miss their pixels.
    ASSERT_EQ(image.size(), QSize(382, 133));
    // The background colour is sampled, not fixed, since it depends on the style. It must differ
    // from both groove colours, or the checks could not tell groove from background.
    const QRgb face = image.pixel(200, 75);
    const QRgb grey = qRgb(128, 128, 128);
    const QRgb white = qRgb(255, 255, 255);
    ASSERT_NE(face, grey);
    ASSERT_NE(face, white);

    struct Pixel
    {
        int x;
        int y;
        QRgb colour;
    };
    // A grey row at y 80 from x 6 to 377 with a white row under it from x 8 to 378, and white
    // closing the right end at 378,80. The face entries lie just outside these ends and above and
    // below, so a groove one pixel too long or too thick fails.
    const Pixel pixels[] = {
        {6, 80, grey},    {200, 80, grey},  {377, 80, grey}, {378, 80, white}, {8, 81, white},
        {200, 81, white}, {378, 81, white}, {5, 80, face},   {7, 81, face},    {379, 80, face},
        {379, 81, face},  {200, 79, face},  {200, 82, face}, {6, 81, face},
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(image.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;

    // The icon on black fills the 36 x 36 box, centred.
    const QImage icon = AppIconImage().convertToFormat(QImage::Format_RGB32);
    // The box starts at 16 and is 36 wide, so its last pixel is 16 + 36 - 1 = 51.
    for (const QPoint corner : {QPoint(16, 16), QPoint(51, 16), QPoint(16, 51), QPoint(51, 51)})
        EXPECT_EQ(image.pixel(corner), qRgb(0, 0, 0));
    // A 32 pixel icon centred in 36 leaves a margin of (36 - 32) / 2 = 2, so it starts at 16 + 2 =
    // 18.
    EXPECT_EQ(image.copy(18, 18, 32, 32), icon);
}

} // namespace
} // namespace ostrivan
