#include "history/HistoryLineDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace ostrivan {

void HistoryLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    // The style draws the background, the selection and the focus as for any line; only the
    // text is set by hand, without the style's margin.
    item.text.clear();
    const QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (item.state & QStyle::State_Active) ? QPalette::Active
                                                                             : QPalette::Inactive;
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(
        group, (item.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(item.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter->restore();
}

QSize HistoryLineDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QFontMetrics metrics(option.font);
    const QRect ink = metrics.tightBoundingRect(index.data(Qt::DisplayRole).toString());
    // The outermost column of the metrics' box is at most the faint anti-aliased edge of the
    // last glyph: without it the longest line of the full history, 162 pixels of 6-pixel
    // cells, fits the 161 the list has beside its scroll bar.
    size.setWidth(ink.right());
    return size;
}

} // namespace ostrivan
