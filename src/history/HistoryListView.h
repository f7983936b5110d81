#pragma once

#include <QListView>

namespace ostrivan {

// A list view for lines that are all alike in height, laid out by arithmetic: row r lies at
// (r - top row) x line height. Qt's own list layout keeps two numbers for every row and visits
// each of them whenever the list is filled, which for a list file of 100 MB is a second and
// 100 MB before the dialog can show; this one costs the same for any number of lines. It
// scrolls by whole lines, as the list view does, and otherwise behaves and draws as one.
class HistoryListView : public QListView
{
    Q_OBJECT

public:
    explicit HistoryListView(QWidget* parent);

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    bool viewportEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    int rows() const;
    int topRow() const;
    int visibleRows() const;
    QModelIndex row(int r) const;
    void tellAccessibility(int row, int eventType);

    int m_lineHeight = 1;
    int m_lineWidth = 0;
};

} // namespace ostrivan
