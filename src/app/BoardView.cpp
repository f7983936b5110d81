#include "app/BoardView.h"

#include "app/MouseCodes.h"
#include "board/BoardDrawing.h"
#include "board/BoardReading.h"
#include "piece_view/PositionPainter.h"
#include "platform/PixelZoom.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ostrivan {

namespace {

int ButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return mouse::kLeft;
    case Qt::RightButton:
        return mouse::kRight;
    case Qt::MiddleButton:
        return mouse::kMiddle;
    default:
        return 0;
    }
}

int ButtonsCode(Qt::MouseButtons buttons)
{
    return (buttons.testFlag(Qt::LeftButton) ? mouse::kLeft : 0) |
           (buttons.testFlag(Qt::RightButton) ? mouse::kRight : 0) |
           (buttons.testFlag(Qt::MiddleButton) ? mouse::kMiddle : 0);
}

int ShiftCode(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? mouse::kShift : 0) |
           (modifiers.testFlag(Qt::ControlModifier) ? mouse::kCtrl : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? mouse::kAlt : 0);
}

// A mouse event in the game's codes.
struct Input
{
    int button;
    int held;
    int shift;
    float x;
    float y;
};

// `zoom`: each of the game's pixels is that many view pixels wide and high; a point anywhere in
// one of them is that pixel, so the game sees exactly the positions it would at its own size.
Input InputOf(const QMouseEvent& event, int zoom)
{
    const QPointF p = zoom == 1 ? event.position() : QPointF(UnzoomedPixel(event.position(), zoom));
    return {ButtonCode(event.button()), ButtonsCode(event.buttons()), ShiftCode(event.modifiers()),
            static_cast<float>(p.x()), static_cast<float>(p.y())};
}

std::optional<KeyAction> KeyActionFor(int key, int shift)
{
    // Ctrl and Alt belong to the menus' shortcuts and access keys.
    if ((shift & ~mouse::kShift) != 0)
        return std::nullopt;
    const bool nudge = shift == mouse::kShift;
    switch (key) {
    case Qt::Key_Tab:
        return nudge ? KeyAction::Previous : KeyAction::Next;
    case Qt::Key_Backtab:
        return KeyAction::Previous;
    case Qt::Key_Left:
        return nudge ? KeyAction::NudgeLeft : KeyAction::Left;
    case Qt::Key_Right:
        return nudge ? KeyAction::NudgeRight : KeyAction::Right;
    case Qt::Key_Up:
        return nudge ? KeyAction::NudgeUp : KeyAction::Up;
    case Qt::Key_Down:
        return nudge ? KeyAction::NudgeDown : KeyAction::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyAction::Release;
    case Qt::Key_R:
    case Qt::Key_Space:
        return KeyAction::Turn;
    case Qt::Key_M:
        return KeyAction::Mirror;
    case Qt::Key_Escape:
        return KeyAction::Deselect;
    default:
        return std::nullopt;
    }
}

QRect ToQRect(const PixelRect& r)
{
    return {r.x, r.y, r.width, r.height};
}

long long Area(const QRect& r)
{
    return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

// The rectangles to repaint for a report. Two that overlap so much that the box around both adds
// at most an eighth of it to their union are repainted as that box: a drag step's old and new
// place differ by a few pixels, and one rectangle to clip to, fill and copy each piece into
// costs far less than the three bands Qt cuts their union into. The pixels are the same either
// way; only more of them may be painted again.
std::vector<QRect> RepaintRects(const std::vector<PixelRect>& rects)
{
    std::vector<QRect> out;
    for (const PixelRect& p : rects) {
        QRect r = ToQRect(p);
        if (r.isEmpty())
            continue;
        for (auto it = out.begin(); it != out.end();) {
            const QRect box = *it | r;
            const long long joined = Area(*it) + Area(r) - Area(*it & r);
            if (8 * (Area(box) - joined) <= Area(box)) {
                r = box;
                it = out.erase(it);
            } else {
                ++it;
            }
        }
        out.push_back(r);
    }
    return out;
}

} // namespace

BoardView::BoardView(GameState& game, QWidget* parent) : QWidget(parent), m_game(game)
{
    setFixedSize(game.layout.clientWidth, game.layout.clientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves without a button are events of the piece beneath the pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void BoardView::fitToLayout()
{
    setFixedSize(m_game.layout.clientWidth * m_zoom, m_game.layout.clientHeight * m_zoom);
    update();
}

void BoardView::setZoom(int zoom)
{
    zoom = std::clamp(zoom, 1, 3);
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    setFixedSize(m_game.layout.clientWidth * zoom, m_game.layout.clientHeight * zoom);
    update();
}

QRect BoardView::toView(const QRect& r) const
{
    return m_zoom == 1 ? r : QRect(r.topLeft() * m_zoom, r.size() * m_zoom);
}

QRect BoardView::toGame(const QRect& r) const
{
    if (m_zoom == 1)
        return r;
    return QRect(QPoint(r.left() / m_zoom, r.top() / m_zoom),
                 QPoint(r.right() / m_zoom, r.bottom() / m_zoom));
}

void BoardView::setLettersShown(bool shown)
{
    for (int n = 1; n <= kPieceCount; ++n)
        m_painters[static_cast<std::size_t>(n - 1)].setLetter(shown ? PieceLetter(n) : 0);
    update();
}

void BoardView::show(const GameChanges& changes)
{
    for (const QRect& r : RepaintRects(changes.rects))
        update(toView(r));
    std::vector<QRect> cells = dropCells();
    if (cells != m_dropCells) {
        for (const QRect& r : m_dropCells)
            update(toView(r));
        for (const QRect& r : cells)
            update(toView(r));
        m_dropCells = std::move(cells);
    }
    emit changesShown(changes);
}

void BoardView::showChanges()
{
    update();
    GameChanges all;
    all.pieces = (1u << kPieceCount) - 1;
    all.cells = true;
    all.selection = true;
    show(all);
}

void BoardView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Only the region asked for: the old and new place of a dragged piece, not the box around
    // both. Qt clips the painter to that region, and while the clip is more than one rectangle
    // the raster engine draws every fill and image through its general span path; clipped to
    // one rectangle of the region at a time, each is a straight fill or copy.
    const BoardState& now = m_game.board;
    if (!m_boardDrawn || m_boardDrawn->cells != now.cells ||
        m_boardDrawn->cellSize != now.cellSize || m_boardDrawn->shape.left != now.shape.left ||
        m_boardDrawn->shape.top != now.shape.top || m_boardDrawn->shape.width != now.shape.width ||
        m_boardDrawn->shape.height != now.shape.height) {
        m_boardDrawing = BoardDrawing(now);
        m_boardDrawn = now;
        m_boardBounds = QRect();
        for (const FilledRect& r : m_boardDrawing)
            m_boardBounds |= ToQRect(r.rect);
    }
    const std::vector<FilledRect>& board = m_boardDrawing;
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        if (m_zoom == 1)
            paintPart(painter, part, board);
        else
            paintZoomed(painter, part, board);
    }
}

std::vector<QRect> BoardView::dropCells() const
{
    std::vector<QRect> cells;
    if (const std::optional<BoardFit> fit = m_steps.keys().dropTarget(m_game)) {
        const BoardGeometry geometry(m_game.board);
        const int size = geometry.cellSize();
        for (const CellIndex& cell : fit->cells) {
            const PointF at = geometry.cellOrigin(cell.column, cell.row);
            cells.emplace_back(static_cast<int>(at.x), static_cast<int>(at.y), size, size);
        }
    }
    return cells;
}

void BoardView::paintZoomed(QPainter& painter, const QRect& part,
                            const std::vector<FilledRect>& board)
{
    const QRect game = toGame(part);
    QImage small(game.size(), QImage::Format_RGB32);
    {
        QPainter unit(&small);
        unit.translate(-game.topLeft());
        unit.setClipRect(game);
        paintPart(unit, game, board);
    }
    QImage large(game.size() * m_zoom, QImage::Format_RGB32);
    RepeatPixels(small, m_zoom, large);
    painter.drawImage(game.topLeft() * m_zoom, large);
}

void BoardView::paintPart(QPainter& painter, const QRect& part,
                          const std::vector<FilledRect>& board)
{
    painter.fillRect(part, QColor::fromRgb(ColourToArgb(colours::kWindowBackground)));
    if (part.intersects(m_boardBounds))
        PaintBoard(painter, board, part);
    // Back to front, so a later piece covers an earlier one where they overlap.
    for (const std::int16_t n : m_game.stacking()) {
        const QRect r = ToQRect(m_game.pieceRect(n));
        if (r.intersects(part)) {
            m_painters[static_cast<std::size_t>(n - 1)].paint(painter, m_game.pieceLook(n),
                                                              r.topLeft(), part);
        }
    }
    // Above the pieces: the piece being moved covers most of the cells it would fill.
    const QColor ink = QColor::fromRgb(ColourToArgb(colours::kWindowText));
    for (const QRect& cell : m_dropCells) {
        if (!cell.intersects(part))
            continue;
        constexpr int kRing = 2;
        painter.fillRect(QRect(cell.left(), cell.top(), cell.width(), kRing), ink);
        painter.fillRect(QRect(cell.left(), cell.bottom() - kRing + 1, cell.width(), kRing), ink);
        painter.fillRect(QRect(cell.left(), cell.top(), kRing, cell.height()), ink);
        painter.fillRect(QRect(cell.right() - kRing + 1, cell.top(), kRing, cell.height()), ink);
    }
}

void BoardView::mousePressEvent(QMouseEvent* event)
{
    const Input in = InputOf(*event, m_zoom);
    // Before the router decides where the press goes: a move by keys is let go first.
    GameChanges changes = m_steps.MouseDown(in.held == in.button);
    MouseOutcome out = m_router.Press(m_game, in.button, in.held, in.shift, in.x, in.y);
    changes += std::move(out.changes);
    show(changes);
    emit stepsChanged();
    if (out.piece != 0)
        emit pieceMouseDown(out.piece, in.button, in.shift, out.x, out.y);
    else
        emit mouseDown(in.button, in.shift, out.x, out.y);
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A quick second press is still a press for the game.
    mousePressEvent(event);
}

void BoardView::mouseMoveEvent(QMouseEvent* event)
{
    const Input in = InputOf(*event, m_zoom);
    const MouseOutcome out = m_router.Move(m_game, in.held, in.shift, in.x, in.y);
    show(out.changes);
    if (out.piece != 0)
        emit pieceMouseMove(out.piece, in.held, in.shift, out.x, out.y);
    else
        emit mouseMove(in.held, in.shift, out.x, out.y);
}

void BoardView::mouseReleaseEvent(QMouseEvent* event)
{
    const Input in = InputOf(*event, m_zoom);
    const MouseOutcome out = m_router.Release(m_game, in.button, in.held, in.shift, in.x, in.y);
    m_steps.MouseUp(in.held == 0);
    show(out.changes);
    emit stepsChanged();
    if (out.piece != 0) {
        emit pieceMouseUp(out.piece, in.button, in.shift, out.x, out.y);
        if (out.click)
            emit pieceClick(out.piece);
    } else {
        emit mouseUp(in.button, in.shift, out.x, out.y);
    }
}

void BoardView::keyPressEvent(QKeyEvent* event)
{
    const std::optional<KeyAction> action =
        KeyActionFor(event->key(), ShiftCode(event->modifiers()));
    if (!action) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool held = QGuiApplication::mouseButtons() != Qt::NoButton;
    show(m_steps.Key(*action, held));
    emit stepsChanged();
}

bool BoardView::pressUnderWay() const
{
    // The gesture may have lost its release (a grab taken away); then nothing is held any more.
    return m_steps.gestureOpen() && QGuiApplication::mouseButtons() != Qt::NoButton;
}

bool BoardView::focusNextPrevChild(bool /*next*/)
{
    return false;
}

} // namespace ostrivan
