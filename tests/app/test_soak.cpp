// A long random game: presses, moves and releases of every button with any modifiers, inside
// the playing field and outside the window, sent through Qt to the real main window so that
// Qt's own routing (masks, the implicit grab, held buttons) decides who gets each one. After
// every event the game must still be whole: the board and the pieces agree, at most one piece is
// selected and it is loose, the piece controls are disabled only during a drag begun on a piece,
// and every empty cell shows exactly the side bands its neighbours cast.
//
// OSTRIVAN_SOAK_SEED and OSTRIVAN_SOAK_EVENTS choose the run; a failure prints the seed and the
// last events, so the run can be repeated exactly.
#include "app/BoardView.h"
#include "app/FormMain.h"
#include "board/BoardDrawing.h"
#include "history/Pattern.h"
#include "history/PatternFiles.h"
#include "pieces/GameFixture.h"
#include "pieces/Pieces.h"
#include "support/FilledPicture.h"
#include "support/ModalBoxes.h"
#include "support/StandardBoard.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

using namespace ostrivan;

namespace {

// A packing of the twelve pieces, each on five edge-joined cells.
constexpr Pattern kSolved = ostrivan::testing::kSolution;

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback)
{
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return fallback;
    return std::strtoull(text, nullptr, 0);
}

// Qt warns about every event sent beyond the window's size; those are sent on purpose here.
QtMessageHandler s_previousHandler = nullptr;
void QuietOutsideEvents(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("Mouse event at")))
        return;
    if (s_previousHandler)
        s_previousHandler(type, context, text);
}

const char* ButtonName(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton:
        return "left";
    case Qt::RightButton:
        return "right";
    default:
        return "middle";
    }
}

// Answers every modal box the game opens, as a player would: the completion question with
// Cancel or (now and then) OK, any other box with OK. It also tells the test which boxes came
// up, so the test can judge whether each was due.
class BoxAnswerer
{
public:
    explicit BoxAnswerer(std::uint64_t seed) : m_rng(seed)
    {
        m_boxes.choose([this](const QMessageBox& box) {
            if (box.text() != QStringLiteral("完成です。ﾊﾟﾀｰﾝを登録しますか？"))
                return QMessageBox::Ok;
            ++questions;
            if (onQuestion)
                onQuestion();
            // Mostly Cancel; sometimes OK, so registration runs in the middle of play too.
            if (std::uniform_int_distribution<int>(0, 3)(m_rng) != 0)
                return QMessageBox::Cancel;
            ++registrations;
            return QMessageBox::Ok;
        });
    }

    int unexpected() const { return static_cast<int>(m_boxes.unexpected.size()); }
    QString unexpectedNames() const { return m_boxes.unexpected.join(QLatin1Char(';')); }

    int questions = 0;
    int registrations = 0;
    std::function<void()> onQuestion;

private:
    test::BoxAnswerer m_boxes;
    std::mt19937_64 m_rng;
};

class SoakTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_window = std::make_unique<FormMain>(std::filesystem::path(m_dir.path().toStdString()));
        m_window->setClock([] { return 45000.5; });
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        m_handle = m_window->windowHandle();
        ASSERT_NE(m_handle, nullptr);
        m_surfaceOrigin = m_window->surface()->mapTo(m_window.get(), QPoint(0, 0));
        observeRouting();
    }

    GameState& game() { return m_window->game(); }

    // Who Qt handed each event to, as the widgets report it to the game.
    void observeRouting()
    {
        BoardView* surface = m_window->surface();
        QObject::connect(surface, &BoardView::pieceMouseDown,
                         [this](int n, int button, int, float, float) {
                             pieceReacted(n, "press");
                             if (button == 1)
                                 m_dragging = true;
                         });
        QObject::connect(surface, &BoardView::pieceMouseUp,
                         [this](int n, int, int, float, float) { pieceReacted(n, "release"); });
        QObject::connect(surface, &BoardView::pieceMouseMove,
                         [this](int n, int, int, float, float) { pieceReacted(n, "move"); });
        QObject::connect(surface, &BoardView::mouseDown, [this](int, int, float, float) {
            m_dragging = false;
            m_leftReleaseOnSurface = false;
        });
        QObject::connect(surface, &BoardView::mouseMove, [this](int buttons, int, float, float) {
            if (buttons == 1)
                m_leftMoveOnSurface = true;
        });
        QObject::connect(surface, &BoardView::mouseUp, [this](int button, int, float, float) {
            if (button == 1) {
                m_dragging = false;
                m_leftReleaseOnSurface = true;
            }
        });
    }

    void pieceReacted(int n, const char* what)
    {
        if (m_dragging && m_problem.empty())
            m_problem = "piece " + std::to_string(n) + " took a " + what + " during a drag";
    }

    // A point in window coordinates: on a cell of some piece, anywhere on the playing field, or
    // outside the window.
    QPoint randomPoint(bool mayBeOutside)
    {
        const int choice = pick(0, 99);
        if (choice < 55) {
            const int n = pick(1, kPieceCount);
            const PixelRect control = game().pieceRect(n);
            const CellPos cell = game().piece(n).Shape.cells[static_cast<std::size_t>(pick(0, 4))];
            const int pitch = game().board.cellSize + 1;
            return m_surfaceOrigin + QPoint(control.x + (cell.x - 1) * pitch + pick(0, pitch - 1),
                                            control.y + (cell.y - 1) * pitch + pick(0, pitch - 1));
        }
        const QSize field = m_window->surface()->size();
        if (choice < 85 || !mayBeOutside)
            return m_surfaceOrigin +
                   QPoint(pick(0, field.width() - 1), pick(0, field.height() - 1));
        const QSize whole = m_window->size();
        switch (pick(0, 3)) {
        case 0:
            return {pick(-120, -1), pick(-120, whole.height() + 120)};
        case 1:
            return {pick(whole.width(), whole.width() + 120), pick(-120, whole.height() + 120)};
        case 2:
            return {pick(-120, whole.width() + 120), pick(-120, -1)};
        default:
            return {pick(-120, whole.width() + 120), pick(whole.height(), whole.height() + 120)};
        }
    }

    bool pressable(QPoint p, bool mayBeOutside) const
    {
        if (QRect(m_surfaceOrigin, m_window->surface()->size()).contains(p))
            return true;
        return mayBeOutside && !m_window->rect().contains(p);
    }

    Qt::KeyboardModifiers randomModifiers()
    {
        Qt::KeyboardModifiers m;
        if (pick(0, 4) == 0)
            m |= Qt::ShiftModifier;
        if (pick(0, 4) == 0)
            m |= Qt::ControlModifier;
        if (pick(0, 4) == 0)
            m |= Qt::AltModifier;
        return m;
    }

    Qt::MouseButton randomButton()
    {
        const int b = pick(0, 19);
        return b < 12 ? Qt::LeftButton : b < 17 ? Qt::RightButton : Qt::MiddleButton;
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }

    // Sends one random event and answers what it was.
    std::string sendRandomEvent()
    {
        std::ostringstream what;
        const int kind = pick(0, 99);
        const bool canPress = m_held != (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
        if (canPress && (m_held == Qt::NoButton ? kind < 35 : kind < 4)) {
            Qt::MouseButton b = randomButton();
            while (m_held.testFlag(b))
                b = randomButton();
            // Mostly where the pointer is, as a real click; else somewhere it jumped to. With no
            // button held a press outside would go to another program; with one held the grab
            // brings it here, wherever it is. Presses never land on the menu bar: the menus are
            // not what this test is about.
            const bool mayBeOutside = m_held != Qt::NoButton;
            QPoint p = m_pointer;
            if (pick(0, 1) == 1 || !pressable(p, mayBeOutside)) {
                // A piece may lie partly outside the field, so a point on it may not do.
                do
                    p = randomPoint(mayBeOutside);
                while (!pressable(p, mayBeOutside));
            }
            const Qt::KeyboardModifiers mods = randomModifiers();
            what << "press " << ButtonName(b) << " mods " << mods.toInt() << " at " << p.x() << ","
                 << p.y();
            m_held |= b;
            m_pointer = p;
            QTest::mousePress(m_handle, b, mods, p);
        } else if (m_held != Qt::NoButton && kind < 45) {
            Qt::MouseButton b = randomButton();
            while (!m_held.testFlag(b))
                b = randomButton();
            const QPoint p = pick(0, 9) < 7 ? m_pointer : randomPoint(true);
            const Qt::KeyboardModifiers mods = randomModifiers();
            what << "release " << ButtonName(b) << " mods " << mods.toInt() << " at " << p.x()
                 << "," << p.y();
            m_held &= ~Qt::MouseButtons(b);
            m_pointer = p;
            m_sentLeftRelease = b == Qt::LeftButton;
            QTest::mouseRelease(m_handle, b, mods, p);
        } else {
            // A real pointer mostly creeps; now and then it jumps (a fast flick, or the window
            // losing track of it outside).
            const QPoint p =
                pick(0, 99) < 65 ? m_pointer + QPoint(pick(-8, 8), pick(-8, 8)) : randomPoint(true);
            what << "move to " << p.x() << "," << p.y() << " holding " << m_held.toInt();
            // Qt passes on no move that goes nowhere.
            m_sentLeftMove = m_held == Qt::LeftButton && p != m_pointer;
            m_pointer = p;
            QTest::mouseMove(m_handle, p);
        }
        return what.str();
    }

    // Between events, and only with no button held: now and then a new game, or a solved board
    // laid out as the history shows one, so that lifting and putting back pieces completes the
    // board again and again.
    std::string maybeChangeBoard()
    {
        if (m_held != Qt::NoButton)
            return {};
        const int roll = pick(0, 999);
        if (roll == 0) {
            m_window->findChild<QAction*>(QStringLiteral("GameNew"))->trigger();
            return "new game";
        }
        if (roll < 3) {
            Pattern shown = kSolved;
            if (pick(0, 1) == 1)
                shown = PatternRotate180(shown);
            BoardShow(game().board, shown);
            PieceLayoutFromBoard(game());
            m_dragging = false;
            return "solved board shown";
        }
        return {};
    }

    // Everything that must hold between any two events; empty when it does.
    std::string checkGame()
    {
        GameState& g = game();
        std::ostringstream bad;
        std::array<int, kPieceCount + 1> cellsOf{};
        for (const std::uint8_t v : g.board.cells) {
            if (v > kPieceCount)
                return "a cell holds " + std::to_string(v);
            ++cellsOf[v];
        }
        const int pitch = g.board.cellSize + 1;
        const PointF origin{g.board.shape.left, g.board.shape.top};
        int shadows = 0;
        for (int n = 1; n <= kPieceCount; ++n) {
            const PieceInfo& info = g.piece(n);
            const PieceInfo& control = g.piece(n);
            if (g.pieceLook(n).shadowed) {
                ++shadows;
                if (n != g.SelPiece)
                    bad << "piece " << n << " shows a shadow but is not selected; ";
            }
            if (!info.OnBoard) {
                if (cellsOf[static_cast<std::size_t>(n)] != 0)
                    bad << "loose piece " << n << " still holds cells; ";
                continue;
            }
            if (cellsOf[static_cast<std::size_t>(n)] != 5)
                bad << "piece " << n << " on the board holds "
                    << cellsOf[static_cast<std::size_t>(n)] << " cells; ";
            const float dx = control.Left - origin.x;
            const float dy = control.Top - origin.y;
            const int column = static_cast<int>(dx) / pitch + 1;
            const int row = static_cast<int>(dy) / pitch + 1;
            if (dx != static_cast<float>((column - 1) * pitch) ||
                dy != static_cast<float>((row - 1) * pitch)) {
                bad << "piece " << n << " on the board is not on the grid; ";
                continue;
            }
            for (const CellPos& c : info.Shape.cells) {
                if (g.board.value(column + c.x - 1, row + c.y - 1) != n)
                    bad << "piece " << n << " does not hold its cell " << c.x << "," << c.y << "; ";
            }
        }
        if (g.SelPiece < 0 || g.SelPiece > kPieceCount)
            bad << "selection " << g.SelPiece << "; ";
        else if (g.SelPiece > 0 && g.piece(g.SelPiece).OnBoard)
            bad << "selected piece " << g.SelPiece << " lies on the board; ";
        if (shadows > 1)
            bad << shadows << " shadows; ";
        if (g.Dragging != m_dragging)
            bad << (m_dragging ? "pieces take presses during a drag; "
                               : "pieces pass presses on outside a drag; ");
        bad << checkEmptyCells();
        return bad.str();
    }

    // Every pixel of every empty cell: the band colour in the first three columns when the left
    // neighbour is occupied, in the first three rows when the upper one is, in the top-left 3 x 3
    // when the upper-left one is, and the empty-cell colour everywhere else. Read straight from
    // the board's picture, row by row.
    std::string checkEmptyCells()
    {
        const GameState& g = game();
        ostrivan::testing::FilledPicture s(kClientWidth, kClientHeight, colours::kWindowBackground);
        s.fill(BoardDrawing(g.board));
        const int size = g.board.cellSize;
        const std::uint32_t empty = ColourToArgb(colours::kEmptyCell);
        const std::uint32_t band = ColourToArgb(colours::kBand);
        for (int row = 1; row <= kRows; ++row) {
            for (int column = 1; column <= kColumns; ++column) {
                if (g.board.at(column, row) != 0)
                    continue;
                const bool left = g.board.value(column - 1, row) != 0;
                const bool up = g.board.value(column, row - 1) != 0;
                const bool upLeft = g.board.value(column - 1, row - 1) != 0;
                const PointF o = BoardGeometry(g.board).cellOrigin(column, row);
                const int x0 = static_cast<int>(o.x);
                const int y0 = static_cast<int>(o.y);
                for (int y = 0; y < size; ++y) {
                    const auto line = [&s, x0, y = y0 + y](int x) {
                        return ColourToArgb(s.pixel(x0 + x, y));
                    };
                    const bool wholeRow = y < 3 && up;
                    const bool firstThree = wholeRow || left || (y < 3 && upLeft);
                    for (int x = 0; x < size; ++x) {
                        const std::uint32_t want =
                            (wholeRow || (x < 3 && firstThree)) ? band : empty;
                        if (line(x) != want) {
                            std::ostringstream bad;
                            bad << "empty cell " << column << "," << row << " pixel " << x << ","
                                << y << " is " << std::hex << line(x) << " not " << want << "; ";
                            return bad.str();
                        }
                    }
                }
            }
        }
        return {};
    }

    QTemporaryDir m_dir;
    std::unique_ptr<FormMain> m_window;
    QWindow* m_handle = nullptr;
    QPoint m_surfaceOrigin;
    std::mt19937_64 m_rng;
    Qt::MouseButtons m_held;
    QPoint m_pointer;
    bool m_dragging = false;
    bool m_leftReleaseOnSurface = false;
    bool m_leftMoveOnSurface = false;
    bool m_sentLeftRelease = false;
    bool m_sentLeftMove = false;
    std::string m_problem;
};

TEST_F(SoakTest, RandomMouseEventsKeepTheGameWhole)
{
    const std::uint64_t seed = EnvNumber("OSTRIVAN_SOAK_SEED", 20240607);
    const std::uint64_t events = EnvNumber("OSTRIVAN_SOAK_EVENTS", 100000);
    m_rng.seed(seed);
    BoxAnswerer boxes(seed ^ 0x9E3779B97F4A7C15ull);
    s_previousHandler = qInstallMessageHandler(QuietOutsideEvents);

    std::deque<std::string> recent;
    std::uint64_t completed = 0;
    boxes.onQuestion = [this] {
        if ((PieceCountLoose(game()) != 0 || game().SelPiece != 0) && m_problem.empty())
            m_problem = "the completion question came while the board was not complete and idle";
    };

    std::string failure;
    for (std::uint64_t i = 0; i < events && failure.empty(); ++i) {
        if (std::string change = maybeChangeBoard(); !change.empty())
            recent.push_back(change);
        const int looseBefore = PieceCountLoose(game());
        m_leftReleaseOnSurface = false;
        m_leftMoveOnSurface = false;
        m_sentLeftRelease = false;
        m_sentLeftMove = false;
        const int questionsBefore = boxes.questions;
        const bool wasDragging = m_dragging;
        recent.push_back(sendRandomEvent());
        while (recent.size() > 25)
            recent.pop_front();

        const bool completedByRelease = wasDragging && m_leftReleaseOnSurface && looseBefore > 0 &&
                                        PieceCountLoose(game()) == 0;
        if (completedByRelease)
            ++completed;
        // The question came and went while the event was handled; judge it now that the
        // release is known.
        if (boxes.questions != questionsBefore && !completedByRelease && m_problem.empty())
            m_problem = "the completion question came without a release that completed the board";
        if (completedByRelease && boxes.questions == questionsBefore && m_problem.empty())
            m_problem = "a release completed the board but no question came";

        // Qt's grab keeps a drag's moves and its release coming to the window, wherever the
        // pointer is; one that reaches nobody leaves the piece behind and the controls dead.
        if (wasDragging && m_sentLeftRelease && !m_leftReleaseOnSurface && m_problem.empty())
            m_problem = "the release of a drag reached nobody";
        if (wasDragging && m_sentLeftMove && !m_leftMoveOnSurface && m_problem.empty())
            m_problem = "a move of a drag reached nobody";
        if (boxes.unexpected() != 0 && m_problem.empty())
            m_problem = "a dialog other than the game's message boxes opened: " +
                        boxes.unexpectedNames().toStdString();
        std::string problem = m_problem.empty() ? checkGame() : m_problem;
        if (!problem.empty())
            failure = "event " + std::to_string(i) + ": " + problem;
    }
    qInstallMessageHandler(s_previousHandler);

    if (!failure.empty()) {
        std::ostringstream log;
        for (const std::string& e : recent)
            log << "\n  " << e;
        FAIL() << failure << "\nseed " << seed << " (OSTRIVAN_SOAK_SEED=" << seed
               << " OSTRIVAN_SOAK_EVENTS=" << events << " repeats it); last events:" << log.str();
    }
    // A long run must have reached the states that matter, or it proved little.
    if (events >= 20000) {
        EXPECT_GT(completed, 0u) << "no release completed the board; seed " << seed;
    }
    std::cout << "soak: " << events << " events, seed " << seed << ", " << completed
              << " boards completed by a release, " << boxes.questions << " questions, "
              << boxes.registrations << " answered OK\n";
}

// The centre of a cell of piece n, in window coordinates.
QPoint CellCentre(FormMain& window, int n, int k)
{
    GameState& g = window.game();
    const PixelRect control = g.pieceRect(n);
    const CellPos cell = g.piece(n).Shape.cells[static_cast<std::size_t>(k)];
    const int pitch = g.board.cellSize + 1;
    return window.surface()->mapTo(&window, QPoint(control.x + (cell.x - 1) * pitch + 15,
                                                   control.y + (cell.y - 1) * pitch + 15));
}

bool PiecesTakePresses(const GameState& g)
{
    return !g.Dragging;
}

// Lifting hides and shows the pressed control; the rest of the press must still come: the
// piece follows the pointer and the release ends the drag.
TEST_F(SoakTest, PlacedPieceFollowsThePressThatLiftsIt)
{
    BoardShow(game().board, kSolved);
    PieceLayoutFromBoard(game());
    const QPoint start = CellCentre(*m_window, 2, 0);
    const PieceInfo& control = game().piece(2);
    const PointF placed{control.Left, control.Top};

    QTest::mousePress(m_handle, Qt::LeftButton, {}, start);
    ASSERT_EQ(game().SelPiece, 2);
    ASSERT_FALSE(game().piece(2).OnBoard);
    QTest::mouseMove(m_handle, start + QPoint(40, 50));
    EXPECT_EQ(control.Left, placed.x - 3 + 40);
    EXPECT_EQ(control.Top, placed.y - 3 + 50);
    QTest::mouseRelease(m_handle, Qt::LeftButton, {}, start + QPoint(40, 50));
    EXPECT_FALSE(m_dragging) << "the release never reached the window";
    EXPECT_TRUE(PiecesTakePresses(game()));
    EXPECT_EQ(game().SelPiece, 2) << "the drop does not fit there; the piece stays selected";
}

// Turning hides and shows the control too: with another button still held, the rest of that
// press stays with the piece, and a drag begun meanwhile ends with its release.
TEST_F(SoakTest, TurningKeepsTheRestOfAChordedPress)
{
    const QPoint onPiece = CellCentre(*m_window, 1, 0);
    QTest::mouseClick(m_handle, Qt::LeftButton, {}, onPiece);
    ASSERT_EQ(game().SelPiece, 1);
    const PieceInfo before = game().piece(1);

    QTest::mousePress(m_handle, Qt::RightButton, {}, onPiece);
    QTest::mousePress(m_handle, Qt::MiddleButton, {}, onPiece);
    QTest::mouseRelease(m_handle, Qt::RightButton, {}, onPiece);
    ASSERT_NE(game().piece(1).Shape.cells, before.Shape.cells) << "the right click turned nothing";
    QTest::mousePress(m_handle, Qt::LeftButton, {}, onPiece);
    QTest::mouseRelease(m_handle, Qt::LeftButton, {}, onPiece + QPoint(5, 5));
    QTest::mouseRelease(m_handle, Qt::MiddleButton, {}, onPiece + QPoint(5, 5));
    EXPECT_FALSE(m_dragging) << "the left release never reached the window";
    EXPECT_TRUE(PiecesTakePresses(game()));
}

} // namespace
