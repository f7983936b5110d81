#include "colours/ColourStore.h"
#include "history/DialogHist.h"
#include "history/OleDate.h"
#include "history/Pattern.h"
#include "history/PatternFiles.h"
#include "pieces/BoardSolutions.h"
#include "pieces/GameFixture.h"
#include "pieces/MoreSolutions.h"
#include "pieces/Pieces.h"
#include "support/DialogChecks.h"
#include "support/ModalBoxes.h"
#include "support/TempDir.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace ostrivan {
namespace {

// Three solutions of the 10 x 6 board, none a mirror or turn of another.
// The main tests' packing of the twelve pieces.
constexpr Pattern kSolution1 = testing::kSolution;
constexpr Pattern kSolution2 = testing::kSolution2;
constexpr Pattern kSolution3 = testing::kSolution3;

const DateTimeParts kDates[] = {
    {2000, 3, 1, 9, 5, 0},
    {2024, 12, 31, 23, 59, 58},
    {2025, 1, 2, 0, 0, 7},
};

template <typename T> T* Child(QWidget& parent, const char* name)
{
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

class DialogHistTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_files.directory = m_dir.path();
        BoardInit(m_game.board);
        ColourStore colours(m_dir.path() / kColourFileName);
        colours.ColorInit();
        PieceInit(m_game, colours.UsrColors());
        GameReset(m_game);
        m_dialog = new DialogHist(m_game, m_files, &m_parent);
    }
    void TearDown() override { delete m_dialog.data(); }

    void registerThree()
    {
        const Pattern* solutions[] = {&kSolution1, &kSolution2, &kSolution3};
        for (int i = 0; i < 3; ++i)
            FileSave(m_files, *solutions[i], OleDateFromParts(kDates[i]));
        ASSERT_EQ(std::filesystem::file_size(m_files.recordFile()), 3u * kRecordSize);
        ASSERT_EQ(std::filesystem::file_size(m_files.listFile()), 3u * kEntrySize);
    }

    QListView* list() { return Child<QListView>(*m_dialog, "ListHist"); }
    int lineCount() { return list()->model()->rowCount(); }
    QModelIndex line(int row) { return list()->model()->index(row, 0); }
    QString lineText(int row) { return line(row).data().toString(); }
    bool anySelected() { return list()->selectionModel()->hasSelection(); }
    QPushButton* command(int i)
    {
        return Child<QPushButton>(*m_dialog, QStringLiteral("Command1_%1").arg(i).toLatin1());
    }
    QString label(const char* name) { return Child<QLabel>(*m_dialog, name)->text(); }

    void showDialog()
    {
        m_dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog));
    }
    void clickLine(int line)
    {
        QListView* l = list();
        const QRect r = l->visualRect(this->line(line - 1));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    void expectShown(const Pattern& pattern)
    {
        EXPECT_EQ(m_game.board.cells, pattern);
        EXPECT_EQ(PieceCountLoose(m_game), 0);
        EXPECT_EQ(m_game.SelPiece, 0);
        for (int n = 1; n <= kPieceCount; ++n) {
            EXPECT_TRUE(m_game.piece(n).OnBoard) << n;
        }
    }

    test::TempDir m_dir;
    HistoryFiles m_files;
    GameState m_game;
    QWidget m_parent;
    QPointer<DialogHist> m_dialog;
};

TEST_F(DialogHistTest, WithoutFilesListsNothingAndButtonsDoNothing)
{
    ASSERT_FALSE(std::filesystem::exists(m_files.listFile()));
    m_dialog->FileLst();
    EXPECT_EQ(lineCount(), 0);
    EXPECT_EQ(label("Label2"), QStringLiteral(" 0"));
    EXPECT_EQ(label("Label3"), QStringLiteral("( 0/ 9356)"));
    ASSERT_TRUE(std::filesystem::exists(m_files.listFile()));
    EXPECT_EQ(std::filesystem::file_size(m_files.listFile()), 0u);

    showDialog();
    const CellArray before = m_game.board.cells;
    const auto pieces = m_game.pieces;
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(command(i), Qt::LeftButton);
    EXPECT_EQ(m_game.board.cells, before);
    EXPECT_EQ(m_game.pieces, pieces);
}

TEST_F(DialogHistTest, ListsEachRegistrationWithNumberDateAndTime)
{
    registerThree();
    m_dialog->FileLst();
    ASSERT_EQ(lineCount(), 3);
    EXPECT_EQ(lineText(0), QStringLiteral("1   2000/03/01  09:05:00"));
    EXPECT_EQ(lineText(1), QStringLiteral("2   2024/12/31  23:59:58"));
    EXPECT_EQ(lineText(2), QStringLiteral("3   2025/01/02  00:00:07"));
    EXPECT_EQ(label("Label1"), QString::fromUtf8("登録数"));
    EXPECT_EQ(label("Label2"), QStringLiteral(" 3"));
    EXPECT_EQ(label("Label3"), QStringLiteral("( 12/ 9356)"));
    EXPECT_TRUE(!anySelected());

    // A second filling starts afresh: no doubled lines, no selection left over.
    list()->setCurrentIndex(line(1));
    m_dialog->FileLst();
    EXPECT_EQ(lineCount(), 3);
    EXPECT_TRUE(!anySelected());
}

TEST_F(DialogHistTest, ClickingALineShowsItsRecordAndTheButtonsTurnTheBoard)
{
    registerThree();
    m_dialog->FileLst();
    showDialog();

    clickLine(3);
    expectShown(kSolution3);

    QTest::mouseClick(command(2), Qt::LeftButton);
    expectShown(PatternRotate180(kSolution3));
    EXPECT_EQ(list()->currentIndex().row(), 2) << "the selection stays";

    // The same line again: the record itself, though the selection did not change.
    clickLine(3);
    expectShown(kSolution3);

    clickLine(1);
    expectShown(kSolution1);
}

TEST_F(DialogHistTest, ButtonsWorkOnTheBoardShown)
{
    registerThree();
    m_dialog->FileLst();
    showDialog();
    clickLine(2);

    struct Case
    {
        std::vector<int> presses;
        Pattern expected;
    };
    const Case cases[] = {
        {{0}, PatternMirrorLR(kSolution2)},
        {{0, 0}, kSolution2},
        {{1}, PatternMirrorUD(kSolution2)},
        {{0, 1}, PatternRotate180(kSolution2)},
        {{2, 2}, kSolution2},
    };
    for (const Case& c : cases) {
        clickLine(2);
        for (const int index : c.presses)
            QTest::mouseClick(command(index), Qt::LeftButton);
        expectShown(c.expected);
    }
}

TEST_F(DialogHistTest, KeyboardSelectionShowsTheRecord)
{
    registerThree();
    m_dialog->FileLst();
    showDialog();
    list()->setFocus();
    list()->setCurrentIndex(line(0));
    expectShown(kSolution1);
    QTest::keyClick(list(), Qt::Key_Down);
    expectShown(kSolution2);
    QTest::keyClick(list(), Qt::Key_End);
    expectShown(kSolution3);
}

// A record without its entry or an entry without its record, as files that fell out of step
// leave them, is no registered pattern: the list counts as registration numbers.
TEST_F(DialogHistTest, OnlyRecordsWithTheirEntriesAreListed)
{
    registerThree();
    const std::vector<std::uint8_t> records = test::ReadBytes(m_files.recordFile());
    {
        std::ofstream out(m_files.listFile(), std::ios::binary | std::ios::app);
        const double date = OleDateFromParts({2025, 2, 3, 4, 5, 6});
        out.write(reinterpret_cast<const char*>(&date), sizeof date);
    }
    m_dialog->FileLst();
    EXPECT_EQ(lineCount(), 3);
    EXPECT_EQ(label("Label2"), QStringLiteral(" 3"));
    EXPECT_EQ(label("Label3"), QStringLiteral("( 12/ 9356)"));

    test::WriteBytes(m_files.recordFile(),
                     std::vector<std::uint8_t>(records.begin(), records.begin() + 2 * kRecordSize));
    m_dialog->FileLst();
    EXPECT_EQ(lineCount(), 2);
    EXPECT_EQ(label("Label2"), QStringLiteral(" 2"));
}

// A record whose groups are not the game's pieces (here twelve straight pieces) would change
// the pieces' shapes: it is refused like any damaged record, and the board stays as it was.
TEST_F(DialogHistTest, ARecordOfOtherShapesIsAnErrorAndLeavesThePiecesAlone)
{
    registerThree();
    Pattern straight{};
    for (std::size_t k = 0; k < straight.size(); ++k)
        straight[k] = static_cast<std::uint8_t>(k / 10 * 2 + (k % 10) / 5 + 1);
    std::vector<std::uint8_t> records = test::ReadBytes(m_files.recordFile());
    std::copy(straight.begin(), straight.end(), records.begin() + kRecordSize);
    test::WriteBytes(m_files.recordFile(), records);

    m_dialog->FileLst();
    showDialog();
    clickLine(1);
    expectShown(kSolution1);
    test::BoxAnswerer answers;
    clickLine(2);
    ASSERT_TRUE(answers.waitForTexts(1));
    EXPECT_EQ(answers.texts, QStringList{QStringLiteral("Record Data Get Error!")});
    EXPECT_EQ(answers.captions, QStringList{QStringLiteral("Ostrivan Packing")});
    expectShown(kSolution1);
    for (int n = 1; n <= kPieceCount; ++n)
        EXPECT_TRUE(IsOrientationOf(kStandardShapes[static_cast<std::size_t>(n - 1)],
                                    m_game.piece(n).Shape.cells))
            << n;
    // A new game has every piece in its first shape.
    GameReset(m_game);
    for (int n = 1; n <= kPieceCount; ++n)
        EXPECT_TRUE(IsOrientationOf(kStandardShapes[static_cast<std::size_t>(n - 1)],
                                    m_game.piece(n).Shape.cells))
            << n;
}

TEST_F(DialogHistTest, HasItsCaptionSizePlaceAndControls)
{
    EXPECT_EQ(m_dialog->windowTitle(), QString::fromUtf8("履歴"));
    EXPECT_EQ(m_dialog->size(), QSize(209, 376));
    EXPECT_EQ(m_dialog->minimumSize(), m_dialog->maximumSize());
    EXPECT_EQ(m_dialog->pos(), QPoint(184, 250));
    EXPECT_FALSE(m_dialog->windowIcon().isNull());
    test::ExpectFixedDialogFrame(*m_dialog);

    struct Place
    {
        const char* name;
        QRect geometry;
        const char* caption;
    };
    constexpr Place places[] = {
        {"Label1", {24, 16, 41, 17}, "登録数"},         {"Label2", {72, 16, 33, 17}, nullptr},
        {"ListHist", {16, 48, 177, 280}, nullptr},      {"Command1_0", {16, 344, 25, 25}, "⇔"},
        {"Command1_1", {48, 344, 25, 25}, nullptr},     {"Command1_2", {80, 344, 25, 25}, "Ζ"},
        {"CancelButton", {128, 344, 65, 25}, "閉じる"},
    };
    for (const Place& p : places) {
        QWidget* w = Child<QWidget>(*m_dialog, p.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), p.geometry) << p.name;
        if (p.caption) {
            const auto* label = qobject_cast<QLabel*>(w);
            const auto* button = qobject_cast<QPushButton*>(w);
            EXPECT_EQ(label ? label->text() : button->text(), QString::fromUtf8(p.caption))
                << p.name;
        }
    }
    // The coverage label starts where the layout puts it, and reaches as far as its longest text.
    auto* coverage = Child<QLabel>(*m_dialog, "Label3");
    EXPECT_EQ(coverage->pos(), QPoint(120, 16));
    EXPECT_EQ(coverage->height(), 17);
    EXPECT_GE(coverage->width(), 73);
    EXPECT_GE(coverage->width(),
              coverage->fontMetrics().horizontalAdvance(QStringLiteral("( 9356/ 9356)")));
    EXPECT_LE(coverage->geometry().right(), m_dialog->width() - 1);
    EXPECT_EQ(QString::fromUtf8("Ζ"), QString(QChar(0x0396)));
    EXPECT_EQ(list()->selectionMode(), QAbstractItemView::SingleSelection);
    // The quarter turn is the square's alone.
    EXPECT_EQ(m_dialog->findChild<QPushButton*>(QStringLiteral("Command1_3")), nullptr);
}

// On the square the two mirrors and the half turn reach only four of a pattern's eight forms;
// the quarter turn beside them reaches the other four, each with the pieces laid on it.
TEST_F(DialogHistTest, OnTheSquareEveryFormOfARecordCanBeShown)
{
    const testing::BoardSolutions& square = testing::AllBoardSolutions()[4];
    ASSERT_EQ(square.shape, kBoard8x8Holed);
    BoardSetShape(m_game, square.shape);
    GameReset(m_game);
    const HistoryFiles files = m_files.forBoard(square.shape);
    ASSERT_EQ(FileSave(files, square.first, OleDateFromParts(kDates[0])), Registration::New(1));
    DialogHist dialog(m_game, files, &m_parent);
    dialog.FileLst();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    auto* quarter = Child<QPushButton>(dialog, "Command1_3");
    ASSERT_NE(quarter, nullptr);
    EXPECT_EQ(quarter->geometry(), QRect(112, 344, 25, 25));
    EXPECT_EQ(Child<QPushButton>(dialog, "CancelButton")->geometry(), QRect(144, 344, 49, 25));
    EXPECT_EQ(quarter->text(), QStringLiteral("90"));
    EXPECT_EQ(quarter->accessibleName(), QString::fromUtf8("左90度回転"));
    EXPECT_EQ(quarter->toolTip(), QString::fromUtf8("左90度回転"));
    // After the other three in the keyboard order.
    EXPECT_EQ(Child<QPushButton>(dialog, "Command1_2")->nextInFocusChain(), quarter);

    auto* lines = Child<QListView>(dialog, "ListHist");
    const QRect first = lines->visualRect(lines->model()->index(0, 0));
    std::set<Pattern> reached;
    const std::vector<std::vector<int>> presses = {{},     {0},    {1},    {2},    {3},      {3, 0},
                                                   {3, 1}, {3, 2}, {0, 3}, {3, 3}, {3, 3, 3}};
    for (const std::vector<int>& sequence : presses) {
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
        for (const int index : sequence) {
            QTest::mouseClick(
                index == 3 ? quarter
                           : Child<QPushButton>(
                                 dialog, QStringLiteral("Command1_%1").arg(index).toLatin1()),
                Qt::LeftButton);
        }
        expectShown(m_game.board.cells);
        EXPECT_TRUE(PatternHoldsThePieces(m_game.board.cells));
        reached.insert(m_game.board.cells);
    }
    // One quarter turn to the left, as a piece turns.
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    QTest::mouseClick(quarter, Qt::LeftButton);
    expectShown(PatternTransformed(square.first, BoardSymmetry::Rotate90));

    std::set<Pattern> forms;
    for (const PatternForms::Item& form : PatternFormsOf(square.first))
        forms.insert(form.pattern);
    ASSERT_EQ(forms.size(), 8u);
    EXPECT_EQ(reached, forms);
}

// A pattern of another board would spill over the wrong cells: the board and every piece stay
// as they were, a loose piece off its tray place and the selection included.
TEST_F(DialogHistTest, APatternOfAnotherBoardChangesNothing)
{
    PiecePlace(m_game, 4, 300.0f, 200.0f);
    PieceSelect(m_game, 4);
    const CellArray cells = m_game.board.cells;
    const auto pieces = m_game.pieces;
    const int selected = m_game.SelPiece;
    EXPECT_FALSE(PatternPutOnBoard(m_game, testing::AllBoardSolutions()[1].first));
    EXPECT_EQ(m_game.board.cells, cells);
    EXPECT_EQ(m_game.pieces, pieces);
    EXPECT_EQ(m_game.SelPiece, selected);
    EXPECT_TRUE(PatternPutOnBoard(m_game, kSolution1));
    expectShown(kSolution1);
}

// Writes a list file of `entries` dates, all the same, straight as registration would have.
// Entries in the list file, and the record file lengthened with empty records to pair them.
void WriteList(const std::filesystem::path& file, std::size_t entries, double date,
               std::ios::openmode mode = std::ios::trunc)
{
    {
        std::ofstream out(file, std::ios::binary | mode);
        for (std::size_t i = 0; i < entries; ++i)
            out.write(reinterpret_cast<const char*>(&date), sizeof date);
    }
    const std::filesystem::path records = file.parent_path() / kRecordFileName;
    const std::uintmax_t paired = std::filesystem::file_size(file) / kEntrySize * kRecordSize;
    if (!std::filesystem::exists(records))
        std::ofstream(records, std::ios::binary);
    if (std::filesystem::file_size(records) < paired)
        std::filesystem::resize_file(records, paired);
}

// The columns of a grabbed widget that hold dark pixels, left to right.
QRect Ink(const QImage& image, int darkerThan = 128)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < darkerThan)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

TEST_F(DialogHistTest, CoverageLabelShowsItsWholeLongestText)
{
    WriteList(m_files.listFile(), 2339, OleDateFromParts({2024, 4, 7, 19, 5, 0}));
    m_dialog->FileLst();
    showDialog();
    auto* coverage = Child<QLabel>(*m_dialog, "Label3");
    ASSERT_EQ(coverage->text(), QStringLiteral("( 9356/ 9356)"));
    // The same text with all the room it wants: its closing parenthesis must be drawn alike.
    QLabel free(coverage->text());
    free.setFont(coverage->font());
    free.setAlignment(coverage->alignment());
    free.resize(300, coverage->height());
    const QRect wanted = Ink(free.grab().toImage());
    const QRect drawn = Ink(coverage->grab().toImage());
    ASSERT_FALSE(wanted.isEmpty());
    EXPECT_EQ(drawn.right(), wanted.right()) << "the text is cut";
    EXPECT_EQ(drawn.left(), wanted.left());
}

TEST_F(DialogHistTest, LinesStandInColumnsAndFitWithoutSideScrolling)
{
    WriteList(m_files.listFile(), 2339, OleDateFromParts({2024, 4, 7, 19, 5, 0}));
    m_dialog->FileLst();
    showDialog();
    ASSERT_EQ(lineCount(), 2339);
    EXPECT_EQ(lineText(2338), QStringLiteral("2339   2024/04/07  19:05:00"));
    EXPECT_TRUE(list()->font().fixedPitch());
    EXPECT_EQ(list()->font().family(), Child<QLabel>(*m_dialog, "Label1")->font().family());
    list()->scrollToBottom();
    QApplication::processEvents();
    EXPECT_EQ(list()->horizontalScrollBar()->maximum(), 0) << "the longest line does not fit";
    EXPECT_FALSE(list()->horizontalScrollBar()->isVisible());
    // Every line's date begins in the same pixel column: the numbers of one to four digits are
    // padded by blanks of the digits' width.
    const QFontMetrics metrics(list()->font());
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("2339   ")),
              metrics.horizontalAdvance(QStringLiteral("2339")) +
                  3 * metrics.horizontalAdvance(QStringLiteral("0")));
    const QRect last = list()->visualRect(line(2338));
    const QImage image = list()->viewport()->grab(last).toImage();
    const QRect ink = Ink(image);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LT(ink.right(), list()->viewport()->width()) << "the longest line is cut";
}

TEST_F(DialogHistTest, LinesAreReadableThroughAccessibility)
{
    registerThree();
    m_dialog->FileLst();
    showDialog();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::List);
    ASSERT_EQ(iface->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* child = iface->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->text(QAccessible::Name), lineText(i));
        EXPECT_EQ(child->rect().center(),
                  list()->viewport()->mapToGlobal(list()->visualRect(line(i)).center()));
    }
}

// A list far longer than any history, as a damaged file may be: every line is still there, by
// mouse and by keyboard, in the right place.
TEST_F(DialogHistTest, LongListReachesItsLastLine)
{
    registerThree();
    WriteList(m_files.listFile(), 1000000, OleDateFromParts({2024, 4, 7, 19, 5, 0}), std::ios::app);
    m_dialog->FileLst();
    EXPECT_EQ(label("Label2"), QStringLiteral(" 1000003"));
    // Never more arrangements than there are.
    EXPECT_EQ(label("Label3"), QStringLiteral("( 9356/ 9356)"));
    showDialog();
    // The lines past the three records have none to show: each says so.
    test::BoxAnswerer boxes;
    ASSERT_EQ(lineCount(), 1000003);
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_End);
    ASSERT_EQ(list()->currentIndex().row(), 1000002);
    EXPECT_EQ(lineText(1000002), QStringLiteral("1000003   2024/04/07  19:05:00"));
    EXPECT_EQ(lineText(2), QStringLiteral("3   2025/01/02  00:00:07"));
    // The last line is on screen, at the bottom, where a click finds it.
    const QRect last = list()->visualRect(line(1000002));
    EXPECT_TRUE(list()->viewport()->rect().contains(last.topLeft()));
    EXPECT_GT(last.bottom() + last.height(), list()->viewport()->height());
    EXPECT_EQ(list()->indexAt(last.center()), line(1000002));
    // Its seven-digit number makes it wider than the list: it scrolls sideways to its end.
    QScrollBar* across = list()->horizontalScrollBar();
    ASSERT_GT(across->maximum(), 0);
    across->setValue(across->maximum());
    QApplication::processEvents();
    QWidget* viewport = list()->viewport();
    // The line above, as wide and not drawn selected.
    const QRect shown = list()->visualRect(line(1000001));
    const QImage row = viewport->grab(QRect(0, shown.top(), viewport->width(), shown.height()))
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
    const QRect end = Ink(row, 96);
    EXPECT_LT(end.right(), list()->viewport()->width());
    EXPECT_GT(end.right(), list()->viewport()->width() - 8) << "the line's end is not in view";
    across->setValue(0);
    QTest::keyClick(list(), Qt::Key_Home);
    EXPECT_EQ(list()->currentIndex().row(), 0);
    EXPECT_EQ(list()->visualRect(line(0)).top(), 0);
    QTest::keyClick(list(), Qt::Key_PageDown);
    const int page = list()->currentIndex().row();
    EXPECT_GT(page, 5);
    EXPECT_TRUE(list()->viewport()->rect().contains(list()->visualRect(line(page)).center()));
    clickLine(2);
    EXPECT_EQ(list()->currentIndex().row(), 1);
}

// The box around the dark pixels of a button's face: the glyph or picture it shows.
QRect InkBox(QWidget* button)
{
    const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect box;
    // Leave the button's own frame out.
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            if (qGray(image.pixel(x, y)) < 96)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

TEST_F(DialogHistTest, UpDownButtonShowsTheArrowUpright)
{
    showDialog();
    const QRect across = InkBox(command(0));
    const QRect upright = InkBox(command(1));
    ASSERT_FALSE(across.isEmpty());
    ASSERT_FALSE(upright.isEmpty());
    EXPECT_GT(across.width(), across.height());
    EXPECT_GT(upright.height(), upright.width());
    // The same glyph, turned: the extents swap.
    EXPECT_NEAR(upright.height(), across.width(), 2);
    EXPECT_NEAR(upright.width(), across.height(), 2);
}

TEST_F(DialogHistTest, PointerOverAPictureButtonShowsWhatItDoes)
{
    showDialog();
    const char* tips[] = {"左右反転", "上下反転", "180度回転"};
    for (int i = 0; i < 3; ++i) {
        QPushButton* button = command(i);
        const QPoint centre = button->rect().center();
        // What Qt sends when the pointer rests on a widget.
        QHelpEvent hover(QEvent::ToolTip, centre, button->mapToGlobal(centre));
        QApplication::sendEvent(button, &hover);
        EXPECT_TRUE(QToolTip::isVisible()) << i;
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(tips[i])) << i;
        QToolTip::hideText();
    }
}

TEST_F(DialogHistTest, KeyboardOrderStartsAtTheCloseButton)
{
    m_dialog->FileLst();
    m_dialog->show();
    m_dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog));
    const char* order[] = {"CancelButton", "ListHist",   "Command1_0",
                           "Command1_1",   "Command1_2", "CancelButton"};
    for (const char* name : order) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->objectName(), QString::fromLatin1(name));
        QTest::keyClick(focus, Qt::Key_Tab);
    }
}

TEST_F(DialogHistTest, CloseButtonEndsTheModalShowingAndLeavesThePattern)
{
    registerThree();
    m_dialog->FileLst();
    test::BoxAnswerer inside;
    inside.onDialog([this](QDialog&) {
        clickLine(2);
        QTest::mouseClick(command(0), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>(*m_dialog, "CancelButton"), Qt::LeftButton);
    });
    QTimer::singleShot(5000, m_dialog, [this] { m_dialog->done(-1); });
    EXPECT_NE(m_dialog->exec(), -1);
    EXPECT_TRUE(m_dialog->isHidden());
    ASSERT_FALSE(m_dialog.isNull());
    expectShown(PatternMirrorLR(kSolution2));

    // The next opening refills the list with nothing selected.
    m_dialog->FileLst();
    EXPECT_TRUE(!anySelected());
    EXPECT_EQ(lineCount(), 3);
}

} // namespace
} // namespace ostrivan
