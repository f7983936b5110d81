/*
 * Turns rows into pixels and back from three numbers: the vertical scroll bar's value, which is
 * the row at the top, and the measured height and width of a line. doItemsLayout measures the
 * lines through the delegate, and updateGeometries then makes scroll bar ranges of the measures.
 * visualRect and indexAt convert between rows and viewport pixels on the same numbers, and
 * painting and selection by rectangle build on them. The measures must be fresh before the ranges
 * are set, so a change in the size of a line has to pass through doItemsLayout.
 */
#include "history/HistoryListView.h"

#include <QAbstractItemDelegate>
#include <QAccessible>
#include <QItemSelectionModel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <climits>

namespace ostrivan {

HistoryListView::HistoryListView(QWidget* parent) : QListView(parent)
{
    setUniformItemSizes(true);
    setVerticalScrollMode(ScrollPerItem);
}

int HistoryListView::rows() const
{
    return model() != nullptr ? model()->rowCount(rootIndex()) : 0;
}

// The scroll bar is the one place the scroll position is kept, in lines and not in pixels.
int HistoryListView::topRow() const
{
    return verticalScrollBar()->value();
}

// Counts whole lines: a viewport of 100 pixels with 16-pixel lines gives 6, and the cut seventh is
// left out. The floor of 1 keeps page steps and scrollTo working in a viewport lower than a line.
int HistoryListView::visibleRows() const
{
    return std::max(1, viewport()->height() / m_lineHeight);
}

QModelIndex HistoryListView::row(int r) const
{
    return model() != nullptr ? model()->index(r, 0, rootIndex()) : QModelIndex();
}

// The order matters: the base call at the end updates the geometries, which read the height and
// width measured here. An empty list asks for rows 0 and -1, gets invalid indexes, and falls back
// on the font's height and no width.
void HistoryListView::doItemsLayout()
{
    // The first and the last line stand for all: the lines are alike but for the number,
    // which is longest at the end.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex first = row(0);
    const QModelIndex last = row(rows() - 1);
    const QSize line = first.isValid() ? itemDelegateForIndex(first)->sizeHint(option, first)
                                       : QSize(0, fontMetrics().height());
    // Never below 1, because the height is a divisor in visibleRows, indexAt and paintEvent.
    m_lineHeight = std::max(1, line.height());
    m_lineWidth = line.width();
    if (last.isValid()) {
        m_lineWidth =
            std::max(m_lineWidth, itemDelegateForIndex(last)->sizeHint(option, last).width());
    }
    // Skips the list view's own layout of every row.
    QAbstractItemView::doItemsLayout();
}

void HistoryListView::updateGeometries()
{
    const int visible = visibleRows();
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setPageStep(visible);
    // The greatest value is the top row that puts the last line at the bottom: 2339 rows with 20
    // visible give 2319. A list that fits gets the range 0 to 0.
    verticalScrollBar()->setRange(0, std::max(0, rows() - visible));
    horizontalScrollBar()->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, std::max(0, m_lineWidth - viewport()->width()));
    QAbstractItemView::updateGeometries();
}

bool HistoryListView::viewportEvent(QEvent* event)
{
    // A scroll bar that comes or goes narrows or widens the lines' room: the ranges follow.
    if (event->type() == QEvent::Resize) {
        updateGeometries();
    }
    return QListView::viewportEvent(event);
}

QRect HistoryListView::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || index.parent() != rootIndex() || index.row() >= rows()) {
        return {};
    }
    // Far-off rows lie far off, without overflowing.
    const long long y = static_cast<long long>(index.row() - topRow()) * m_lineHeight;
    // Half of the int range leaves room to add the line's height to the top without overflowing.
    const int top = static_cast<int>(std::clamp<long long>(y, INT_MIN / 2, INT_MAX / 2));
    // At least as wide as the viewport, so a selected short line is filled across the list.
    return {-horizontalOffset(), top, std::max(m_lineWidth, viewport()->width()), m_lineHeight};
}

QModelIndex HistoryListView::indexAt(const QPoint& point) const
{
    // Negative heights are turned away before the division, which rounds towards zero: -5 / 16 is
    // 0 and would name the top row for a point above the list.
    if (point.y() < 0 || point.x() < 0 || point.x() >= viewport()->width()) {
        return {};
    }
    const long long r = topRow() + static_cast<long long>(point.y() / m_lineHeight);
    return r < rows() ? row(static_cast<int>(r)) : QModelIndex();
}

// Works out a new top row and leaves the limits to the scroll bar, which clamps the value: row 2
// asked for at the bottom of 20 lines gives -17 and ends as 0.
void HistoryListView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid()) {
        return;
    }
    const int r = index.row();
    const int visible = visibleRows();
    int top = topRow();
    switch (hint) {
    case PositionAtTop:
        top = r;
        break;
    case PositionAtBottom:
        top = r - visible + 1;
        break;
    case PositionAtCenter:
        top = r - visible / 2;
        break;
    case EnsureVisible:
        if (r < top) {
            top = r;
        } else if (r >= top + visible) {
            // The smallest scroll that shows the row whole: with top 10 and 5 visible lines, row
            // 15 makes the top 11, so rows 11 to 15 show.
            top = r - visible + 1;
        }
        break;
    }
    verticalScrollBar()->setValue(top);
}

QModelIndex HistoryListView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const int count = rows();
    if (count == 0) {
        return {};
    }
    const QModelIndex current = currentIndex();
    // With no current row yet, End goes to the last line and the other moves go to the first.
    if (!current.isValid()) {
        return row(action == MoveEnd ? count - 1 : 0);
    }
    int r = current.row();
    switch (action) {
    case MoveUp:
    case MovePrevious:
        --r;
        break;
    case MoveDown:
    case MoveNext:
        ++r;
        break;
    case MovePageUp:
        r -= visibleRows();
        break;
    case MovePageDown:
        r += visibleRows();
        break;
    case MoveHome:
        r = 0;
        break;
    case MoveEnd:
        r = count - 1;
        break;
    default:
        break;
    }
    // Moves past either end stop there, so Page Up from row 3 lands on row 0. An action without a
    // case above keeps the current row.
    return row(std::clamp(r, 0, count - 1));
}

int HistoryListView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int HistoryListView::verticalOffset() const
{
    return topRow() * m_lineHeight;
}

bool HistoryListView::isIndexHidden(const QModelIndex&) const
{
    return false;
}

// The rectangle is in viewport pixels and is cut to the viewport first, so that its corners pass
// the bounds check of indexAt.
void HistoryListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    const QRect area = rect.normalized().intersected(viewport()->rect());
    QItemSelection selection;
    if (!area.isEmpty()) {
        const QModelIndex first = indexAt(QPoint(area.left(), area.top()));
        QModelIndex last = indexAt(QPoint(area.left(), area.bottom()));
        // A rectangle that reaches below the last line selects to the end of the list.
        if (!last.isValid()) {
            last = row(rows() - 1);
        }
        if (first.isValid()) {
            selection.select(first, last);
        }
    }
    // Applied even when the selection is empty: a command with the clear flag then still removes
    // the old one.
    selectionModel()->select(selection, command);
}

QRegion HistoryListView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    const int top = topRow();
    // One row past the whole visible ones, for the line cut off at the bottom edge. Cutting each
    // range to these rows also keeps the pixel products small, however long the selection.
    const int bottom = top + visibleRows();
    for (const QItemSelectionRange& range : selection) {
        const int first = std::max(range.top(), top);
        const int last = std::min(range.bottom(), bottom);
        if (first <= last) {
            region += QRect(0, (first - top) * m_lineHeight, viewport()->width(),
                            (last - first + 1) * m_lineHeight);
        }
    }
    return region;
}

void HistoryListView::paintEvent(QPaintEvent* event)
{
    // The states the list view gives a line when it draws one.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QPainter painter(viewport());
    const QStyle::State state = option.state;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QModelIndex hover = viewport()->underMouse()
                                  ? indexAt(viewport()->mapFromGlobal(QCursor::pos()))
                                  : QModelIndex();
    // Paints just the rows the exposed area touches: with 16-pixel lines, pixels 40 to 79 give the
    // top row plus 2 to plus 4.
    const int first = topRow() + std::max(0, event->rect().top()) / m_lineHeight;
    const int last = std::min(rows() - 1, topRow() + event->rect().bottom() / m_lineHeight);
    for (int r = first; r <= last; ++r) {
        const QModelIndex index = row(r);
        option.rect = visualRect(index);
        // Each line starts again from the common state, or the selection and focus of one line
        // would carry over to the next.
        option.state = state;
        if (selectionModel()->isSelected(index)) {
            option.state |= QStyle::State_Selected;
        }
        if (state & QStyle::State_Enabled) {
            option.palette.setCurrentColorGroup(QPalette::Normal);
        }
        if (focus && index == current) {
            option.state |= QStyle::State_HasFocus;
        }
        option.state.setFlag(QStyle::State_MouseOver, index == hover);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void HistoryListView::scrollContentsBy(int dx, int dy)
{
    // The vertical scroll bar counts lines.
    QAbstractItemView::scrollContentsBy(dx, dy * m_lineHeight);
}

// The child number is the row, counted from 0. The event type travels as an int, so the header
// needs no accessibility declarations.
void HistoryListView::tellAccessibility(int r, int eventType)
{
#if QT_CONFIG(accessibility)
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, static_cast<QAccessible::Event>(eventType));
        event.setChild(r);
        QAccessible::updateAccessibility(&event);
    }
#else
    (void)r;
    (void)eventType;
#endif
}

void HistoryListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (current.isValid() && hasFocus()) {
        tellAccessibility(current.row(), QAccessible::Focus);
    }
    QAbstractItemView::currentChanged(current, previous);
}

// Reports the first index of each selection, not one event per line. value(0) answers an invalid
// index for an empty selection, which skips its event.
void HistoryListView::selectionChanged(const QItemSelection& selected,
                                       const QItemSelection& deselected)
{
    if (const QModelIndex on = selected.indexes().value(0); on.isValid()) {
        tellAccessibility(on.row(), QAccessible::SelectionAdd);
    }
    if (const QModelIndex off = deselected.indexes().value(0); off.isValid()) {
        tellAccessibility(off.row(), QAccessible::SelectionRemove);
    }
    QAbstractItemView::selectionChanged(selected, deselected);
}

} // namespace ostrivan
