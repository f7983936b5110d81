#pragma once

#include "board/Colour.h"
#include "board/PieceShape.h"
#include "history/PatternFiles.h"

#include <QAbstractListModel>
#include <QCache>
#include <QPixmap>

#include <array>
#include <cstdint>
#include <vector>

namespace ostrivan {

class HistoryListModel;

// The registered patterns as pictures, one row per record that has its date. A picture is read
// and drawn only when a view asks for it, and kept for the next paint in a cache of bounded
// size, so a history of any length costs the pictures on screen, not one per record.
class GalleryModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum class Order
    {
        Number,
        Date
    };
    // The record number (1-based) a row shows.
    static constexpr int RecordNumberRole = Qt::UserRole + 1;

    GalleryModel(HistoryFiles files, const std::array<Colour, kPieceCount>& colours, int cellSize,
                 QObject* parent);

    // One row for each of `count` registered records, as a scan of them counted: rows added at
    // the end keep the rows before them as they are.
    void setCount(std::int64_t count);
    void setOrder(Order order);
    Order order() const { return m_order; }
    // The pictures are drawn again in these colours.
    void setColours(const std::array<Colour, kPieceCount>& colours);
    // Pictures at another cell size, with or without the pieces' letters.
    void setLook(int cellSize, bool letters);
    std::int64_t recordNumber(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void sortRows();

    HistoryFiles m_files;
    std::array<Colour, kPieceCount> m_colours;
    int m_cellSize;
    bool m_letters = false;
    Order m_order = Order::Number;
    std::int64_t m_count = 0;
    // Record numbers by row when sorted by date; empty in number order, where row r is record
    // r + 1.
    std::vector<std::int64_t> m_sorted;
    // Formats the captions as the history list does.
    HistoryListModel* m_lines = nullptr;
    mutable QCache<std::int64_t, QPixmap> m_pictures;
};

} // namespace ostrivan
