#include "app/PieceAccessible.h"

#include "app/BoardView.h"
#include "board/BoardReading.h"
#include "pieces/GameState.h"
#include "pieces/Pieces.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QStringList>
#include <QWindow>

#include <cmath>

namespace ostrivan {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("PieceAccessible", text);
}

// One column or row, and a range of them, as whole messages: a translation may put the unit
// before the numbers ("columns 3-5") as well as after them ("3〜5列").
struct Unit
{
    const char* one;
    const char* range;
};
constexpr Unit kColumnUnit{QT_TRANSLATE_NOOP("PieceAccessible", "%1列"),
                           QT_TRANSLATE_NOOP("PieceAccessible", "%1〜%2列")};
constexpr Unit kRowUnit{QT_TRANSLATE_NOOP("PieceAccessible", "%1行"),
                        QT_TRANSLATE_NOOP("PieceAccessible", "%1〜%2行")};

// "3〜5列", or "3列" for a single one.
QString Range(const Unit& unit, int first, int last)
{
    return first == last ? Tr(unit.one).arg(first) : Tr(unit.range).arg(first).arg(last);
}

} // namespace

QString PieceAccessibleName(int n)
{
    return QCoreApplication::translate("PieceAccessible", "ピース %1").arg(n);
}

QString PieceAccessibleDescription(const GameState& game, int n)
{
    const QString letter = QChar::fromLatin1(PieceLetter(n));
    if (game.pieceSelected(n)) {
        // The cells a drop would give it, by the same corner cell a drop takes, so a player who
        // moves it by keys hears where it would land.
        const PieceInfo& control = game.piece(n);
        const BoardGeometry geometry(game.board);
        const CellIndex corner = geometry.pointToCell(control.Left + geometry.snapReach(),
                                                      control.Top + geometry.snapReach());
        const PieceShape& shape = game.piece(n).Shape;
        const int lastColumn = corner.column + shape.width - 1;
        const int lastRow = corner.row + shape.height - 1;
        if (corner.column < 1 || corner.row < 1 || lastColumn > game.board.outline().columns() ||
            lastRow > game.board.outline().rows()) {
            // Off the board, the columns and rows it would cover if the board went on, so the
            // player knows which way to move it (0 and below lie left of or above the board).
            const auto cell = [&geometry](float offset) {
                return static_cast<int>(std::floor(offset / static_cast<float>(geometry.pitch()))) +
                       1;
            };
            const int column = cell(control.Left + geometry.snapReach() - game.board.shape.left);
            const int row = cell(control.Top + geometry.snapReach() - game.board.shape.top);
            return QCoreApplication::translate("PieceAccessible", "%1 選択中 盤外 (%2 %3)")
                .arg(letter, Range(kColumnUnit, column, column + shape.width - 1),
                     Range(kRowUnit, row, row + shape.height - 1));
        }
        return QCoreApplication::translate("PieceAccessible", "%1 選択中 %2 %3の上")
            .arg(letter, Range(kColumnUnit, corner.column, lastColumn),
                 Range(kRowUnit, corner.row, lastRow));
    }
    const std::optional<CellSpan> span =
        game.pieceOnBoard(n) ? PieceCellSpan(game.board.cells, n) : std::nullopt;
    if (!span)
        return QCoreApplication::translate("PieceAccessible", "%1 盤外").arg(letter);
    // Columns before rows, as a position on the board is read. A problem's laid piece says it
    // cannot be moved.
    return (PieceIsFixed(game, n) ? QCoreApplication::translate("PieceAccessible", "%1 固定 %2 %3")
                                  : QCoreApplication::translate("PieceAccessible", "%1 盤上 %2 %3"))
        .arg(letter, Range(kColumnUnit, span->firstColumn, span->lastColumn),
             Range(kRowUnit, span->firstRow, span->lastRow));
}

QString BoardAccessibleDescription(const GameState& game)
{
    int placed = 0;
    for (int n = 1; n <= kPieceCount; ++n)
        placed += game.pieceOnBoard(n) ? 1 : 0;
    // Row by row, so a player who cannot see the board knows where a piece can still go.
    QStringList rows;
    QStringList runs;
    int row = 0;
    const auto endRow = [&] {
        if (!runs.isEmpty())
            rows << QCoreApplication::translate("PieceAccessible", "%1行 %2")
                        .arg(row)
                        .arg(runs.join(QLatin1Char(' ')));
        runs.clear();
    };
    for (const FreeRun& run : FreeCellRuns(game.board.cells)) {
        if (run.row != row) {
            endRow();
            row = run.row;
        }
        runs << Range(kColumnUnit, run.first, run.last);
    }
    endRow();
    const QString free = rows.isEmpty() ? QCoreApplication::translate("PieceAccessible", "なし")
                                        : rows.join(QStringLiteral(", "));
    return QCoreApplication::translate("PieceAccessible", "盤上のピース %1 個, 空き: %2")
        .arg(placed)
        .arg(free);
}

QRect PieceAccessibleRect(const GameState& game, int n)
{
    const PixelRect r = game.pieceRect(n);
    return {r.x, r.y, r.width, r.height};
}

PieceAccessible::PieceAccessible(const GameState& game, QWidget* surface, int n)
    : m_game(game), m_surface(surface), m_n(n)
{
}

bool PieceAccessible::isValid() const
{
    return !m_surface.isNull();
}

QObject* PieceAccessible::object() const
{
    return nullptr;
}

QWindow* PieceAccessible::window() const
{
    return m_surface ? m_surface->window()->windowHandle() : nullptr;
}

QAccessibleInterface* PieceAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_surface.data());
}

QAccessibleInterface* PieceAccessible::child(int /*index*/) const
{
    return nullptr;
}

int PieceAccessible::childCount() const
{
    return 0;
}

int PieceAccessible::indexOfChild(const QAccessibleInterface* /*child*/) const
{
    return -1;
}

QAccessibleInterface* PieceAccessible::childAt(int /*x*/, int /*y*/) const
{
    return nullptr;
}

QString PieceAccessible::text(QAccessible::Text t) const
{
    if (!m_surface)
        return {};
    switch (t) {
    case QAccessible::Name:
        return PieceAccessibleName(m_n);
    case QAccessible::Description:
        return PieceAccessibleDescription(m_game, m_n);
    default:
        return {};
    }
}

void PieceAccessible::setText(QAccessible::Text /*t*/, const QString& /*text*/) {}

QRect PieceAccessible::rect() const
{
    if (!m_surface)
        return {};
    const QRect r = PieceAccessibleRect(m_game, m_n);
    // On screen the view may show the game enlarged.
    const auto* view = qobject_cast<const BoardView*>(m_surface.data());
    const int zoom = view != nullptr ? view->zoom() : 1;
    return {m_surface->mapToGlobal(r.topLeft() * zoom), r.size() * zoom};
}

QAccessible::Role PieceAccessible::role() const
{
    return QAccessible::Graphic;
}

QAccessible::State PieceAccessible::state() const
{
    QAccessible::State s;
    if (!m_surface) {
        s.invalid = true;
        return s;
    }
    s.focusable = true;
    s.selectable = true;
    s.movable = true;
    s.selected = s.focused = m_game.pieceSelected(m_n);
    s.invisible = !m_surface->isVisible();
    return s;
}

} // namespace ostrivan
