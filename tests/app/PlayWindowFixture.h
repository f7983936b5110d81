#pragma once

// The real main window driven through Qt's own event dispatch: presses, moves and releases go
// to the window handle, so hit testing, masks, the implicit grab and the held buttons are Qt's.

#include "app/BoardView.h"
#include "app/FormMain.h"
#include "board/Board.h"
#include "pieces/Pieces.h"
#include "support/ModalBoxes.h"
#include "support/StandardBoard.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <utility>

namespace ostrivan::test {

// 1 March 2000, 12:00:00 as an OLE date.
inline constexpr double kFixedNow = 36586.5;
inline constexpr int kCell = 31;
inline constexpr int kPitchPx = 32;
inline constexpr int kBoardX = 128;
inline constexpr int kBoardY = 40;

struct Rgb
{
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Rgb& c)
    {
        return os << "(" << c.r << "," << c.g << "," << c.b << ")";
    }
};

inline Rgb RgbOf(Colour c)
{
    return {ColourRed(c), ColourGreen(c), ColourBlue(c)};
}

inline const Rgb kEmptyRgb = RgbOf(colours::kEmptyCell);
inline const Rgb kBandRgb = RgbOf(colours::kBand);
inline const Rgb kGridRgb = RgbOf(colours::kGridLine);
inline const Rgb kShadowRgb{64, 64, 64};
inline const Rgb kGreenRgb = RgbOf(colours::kWindowBackground);

// Top-left grid crossing of a board cell: where a piece whose box starts there lies.
inline QPoint SnapPoint(int column, int row)
{
    return {kBoardX + kPitchPx * (column - 1), kBoardY + kPitchPx * (row - 1)};
}

// Counts the events of one kind that piece n raises in the view, as a signal spy on that
// piece's own control would.
class PieceSpy
{
public:
    enum class Kind
    {
        MouseDown,
        MouseMove,
        MouseUp,
        Click,
    };

    PieceSpy(BoardView* view, int n, Kind kind) : m_kind(kind)
    {
        const auto count = [this, n](int piece) {
            if (piece == n)
                ++m_count;
        };
        switch (kind) {
        case Kind::MouseDown:
            m_connection = QObject::connect(view, &BoardView::pieceMouseDown,
                                            [count](int p, int, int, float, float) { count(p); });
            break;
        case Kind::MouseMove:
            m_connection = QObject::connect(view, &BoardView::pieceMouseMove,
                                            [count](int p, int, int, float, float) { count(p); });
            break;
        case Kind::MouseUp:
            m_connection = QObject::connect(view, &BoardView::pieceMouseUp,
                                            [count](int p, int, int, float, float) { count(p); });
            break;
        case Kind::Click:
            m_connection = QObject::connect(view, &BoardView::pieceClick, count);
            break;
        }
    }
    ~PieceSpy() { QObject::disconnect(m_connection); }
    PieceSpy(const PieceSpy&) = delete;
    PieceSpy& operator=(const PieceSpy&) = delete;

    int count() const { return m_count; }
    const char* name() const
    {
        constexpr const char* names[] = {"MouseDown", "MouseMove", "MouseUp", "Click"};
        return names[static_cast<int>(m_kind)];
    }

private:
    Kind m_kind;
    int m_count = 0;
    QMetaObject::Connection m_connection;
};

class PlayWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window = std::make_unique<FormMain>(m_dir.path());
        m_window->setClock([] { return kFixedNow; });
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        ASSERT_EQ(game().board.cellSize, kCell);
    }

    void TearDown() override
    {
        // QTest keeps the held buttons between tests: let go of whatever a test left held,
        // away from this window so the game sees nothing of it.
        if (QTestPrivate::qtestMouseButtons != Qt::NoButton)
            releaseElsewhere(Qt::LeftButton);
        m_window.reset();
    }

    GameState& game() { return m_window->game(); }
    BoardView* surface() { return m_window->surface(); }
    QWindow* handle() { return m_window->windowHandle(); }

    // Surface (game) coordinates to the window handle's: with the view enlarged, the last view
    // pixel of the game's pixel, so a test also sees that every one of them maps back to it.
    QPoint toWindow(QPoint p)
    {
        const int zoom = surface()->zoom();
        return surface()->mapTo(m_window.get(), p * zoom + QPoint(zoom - 1, zoom - 1));
    }

    void press(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
    {
        QTest::mousePress(handle(), b, m, toWindow(p));
    }
    void move(QPoint p) { QTest::mouseMove(handle(), toWindow(p)); }
    void release(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
    {
        QTest::mouseRelease(handle(), b, m, toWindow(p));
    }
    void click(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
    {
        press(p, b, m);
        release(p, b, m);
    }
    // A release over another top-level window: this one never hears of it.
    void releaseElsewhere(Qt::MouseButton b)
    {
        if (!m_elsewhere) {
            m_elsewhere = std::make_unique<QWindow>();
            m_elsewhere->setGeometry(700, 600, 100, 100);
            m_elsewhere->show();
            (void)QTest::qWaitForWindowExposed(m_elsewhere.get());
        }
        QTest::mouseRelease(m_elsewhere.get(), b, {}, QPoint(50, 50));
    }

    QPoint corner(int n) { return rectOf(n).topLeft(); }
    // Where the view shows piece n.
    QRect rectOf(int n)
    {
        const PixelRect r = game().pieceRect(n);
        return {r.x, r.y, r.width, r.height};
    }
    // The middle of cell k of piece n, in surface coordinates.
    QPoint cellCentre(int n, int k)
    {
        const CellPos c = game().piece(n).Shape.cells[static_cast<std::size_t>(k)];
        return corner(n) + QPoint(kPitchPx * (c.x - 1) + 16, kPitchPx * (c.y - 1) + 16);
    }
    // A point where a press reaches piece n: the middle of one of its cells not covered by a
    // piece in front. The null point when every cell is covered.
    QPoint pointOn(int n)
    {
        for (int k = 0; k < 5; ++k) {
            const QPoint p = cellCentre(n, k);
            if (surface()->rect().contains(p) &&
                game().pieceAt(static_cast<float>(p.x()), static_cast<float>(p.y())) == n)
                return p;
        }
        return {};
    }

    // Presses piece n at `at`, moves it in a few steps so its corner reaches `to`, and lets go
    // there unless `letGo` is false.
    void dragFrom(int n, QPoint at, QPoint to, bool letGo = true)
    {
        press(at);
        const QPoint grip = at - corner(n);
        const QPoint target = to + grip;
        move(at + (target - at) / 3);
        move(at + (target - at) * 2 / 3);
        move(target);
        if (letGo)
            release(target);
    }
    void drag(int n, QPoint to, bool letGo = true)
    {
        const QPoint at = pointOn(n);
        ASSERT_FALSE(at.isNull()) << "piece " << n << " cannot be reached";
        dragFrom(n, at, to, letGo);
    }

    QImage grabSurface()
    {
        return surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    static Rgb at(const QImage& image, int x, int y)
    {
        const QRgb p = image.pixel(x, y);
        return {qRed(p), qGreen(p), qBlue(p)};
    }
    Rgb pieceRgb(int n) { return RgbOf(game().piece(n).Color); }

    // No drag under way: a press reaches the piece beneath it.
    bool piecesTakePresses(bool take) { return game().Dragging != take; }
    bool shadowShown(int n) { return game().pieceLook(n).shadowed; }
    bool raised(int n) { return game().pieceLook(n).raised; }
    // Board cells that hold piece n, as (column, row).
    std::set<std::pair<int, int>> cellsOf(int n)
    {
        std::set<std::pair<int, int>> cells;
        for (int r = 1; r <= kRows; ++r) {
            for (int c = 1; c <= kColumns; ++c) {
                if (game().board.at(c, r) == n)
                    cells.emplace(c, r);
            }
        }
        return cells;
    }
    // Piece numbers back to front, as the view paints them.
    std::vector<int> paintOrder()
    {
        const auto& stacking = game().stacking();
        return {stacking.begin(), stacking.end()};
    }

    QAction* action(const char* name)
    {
        auto* a = m_window->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }

    TempDir m_dir;
    BoxAnswerer m_boxes;
    std::unique_ptr<FormMain> m_window;
    std::unique_ptr<QWindow> m_elsewhere;
};

} // namespace ostrivan::test
