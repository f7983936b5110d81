#pragma once

#include <QStyledItemDelegate>

namespace ostrivan {

// Draws a history line flush with the list's left edge and asks for no more width than its
// glyphs visibly cover: the longest line, "2339   2024/04/07  19:05:00" in the fixed-pitch layout
// font, then fits beside the vertical scroll bar without a horizontal one.
class HistoryLineDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace ostrivan
