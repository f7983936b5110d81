#include "history/GalleryModel.h"

#include "history/HistoryListModel.h"
#include "history/Pattern.h"
#include "piece_view/PositionPainter.h"

#include <QPalette>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace ostrivan {

namespace {

// About two thousand thumbnails: a few full screens, far below one per record of a long file.
constexpr qsizetype kPictureCacheBytes = 16 * 1024 * 1024;

} // namespace

GalleryModel::GalleryModel(HistoryFiles files, const std::array<Colour, kPieceCount>& colours,
                           int cellSize, QObject* parent)
    : QAbstractListModel(parent), m_files(std::move(files)), m_colours(colours),
      m_cellSize(cellSize), m_lines(new HistoryListModel(m_files, this)),
      m_pictures(kPictureCacheBytes)
{
}

void GalleryModel::setCount(std::int64_t now)
{
    const std::int64_t before = m_count;
    // The captions' own count is two stats of the files.
    m_lines->reload();
    if (now == before && m_order == Order::Number)
        return;
    // Rows added to rows shown; a first filling starts over, which a view lays out in one go
    // where it would take the insertion of a hundred thousand rows one by one.
    if (before > 0 && now > before && m_order == Order::Number) {
        beginInsertRows({}, static_cast<int>(before), static_cast<int>(now - 1));
        m_count = now;
        endInsertRows();
        return;
    }
    // A shorter file, or new dates that may sort anywhere: start over.
    beginResetModel();
    m_count = now;
    m_pictures.clear();
    sortRows();
    endResetModel();
}

void GalleryModel::setOrder(Order order)
{
    if (order == m_order)
        return;
    beginResetModel();
    m_order = order;
    sortRows();
    endResetModel();
}

void GalleryModel::sortRows()
{
    m_sorted.clear();
    m_sorted.shrink_to_fit();
    if (m_order != Order::Date)
        return;
    const std::vector<double> dates = ReadListEntries(m_files, 0, m_count);
    m_sorted.resize(static_cast<std::size_t>(m_count));
    std::iota(m_sorted.begin(), m_sorted.end(), std::int64_t{1});
    const auto date = [&dates](std::int64_t number) {
        const auto at = static_cast<std::size_t>(number - 1);
        const double d = at < dates.size() ? dates[at] : std::numeric_limits<double>::quiet_NaN();
        // Dates that are no dates go last.
        return std::isnan(d) ? std::numeric_limits<double>::infinity() : d;
    };
    std::stable_sort(m_sorted.begin(), m_sorted.end(),
                     [&date](std::int64_t a, std::int64_t b) { return date(a) < date(b); });
}

void GalleryModel::setColours(const std::array<Colour, kPieceCount>& colours)
{
    if (colours == m_colours)
        return;
    m_colours = colours;
    m_pictures.clear();
    if (m_count > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::DecorationRole});
}

void GalleryModel::setLook(int cellSize, bool letters)
{
    if (cellSize == m_cellSize && letters == m_letters)
        return;
    beginResetModel();
    m_cellSize = cellSize;
    m_letters = letters;
    m_pictures.clear();
    endResetModel();
}

std::int64_t GalleryModel::recordNumber(int row) const
{
    if (row < 0 || row >= rowCount())
        return 0;
    return m_sorted.empty() ? row + 1 : m_sorted[static_cast<std::size_t>(row)];
}

int GalleryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid()
               ? 0
               : static_cast<int>(std::min<std::int64_t>(m_count, std::numeric_limits<int>::max()));
}

QVariant GalleryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const std::int64_t number = recordNumber(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return m_lines->data(m_lines->index(static_cast<int>(number - 1)), Qt::DisplayRole);
    case Qt::DecorationRole: {
        if (const QPixmap* cached = m_pictures.object(number))
            return *cached;
        Pattern pattern(m_files.board);
        // A record that cannot be read, or that holds other shapes than the game's pieces, is
        // refused when chosen, and shows as an empty board of its own shape.
        if (!FileGet(m_files, number, pattern) || !PatternHoldsThePieces(pattern))
            pattern = Pattern(m_files.board);
        auto* picture = new QPixmap(
            QPixmap::fromImage(PaintPosition(pattern, m_colours, m_cellSize, m_letters)));
        const QPixmap shown = *picture;
        m_pictures.insert(number, picture, picture->width() * picture->height() * 4);
        return shown;
    }
    case RecordNumberRole:
        return QVariant::fromValue(static_cast<qlonglong>(number));
    default:
        return {};
    }
}

} // namespace ostrivan
