#include "history/HistoryListModel.h"

#include "history/OleDate.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace ostrivan {

namespace {

// Enough for a few screens of lines, so scrolling reads the file only now and then.
constexpr std::int64_t kWindow = 512;

} // namespace

HistoryListModel::HistoryListModel(HistoryFiles files, QObject* parent)
    : QAbstractListModel(parent), m_files(std::move(files))
{
}

std::int64_t HistoryListModel::reload()
{
    beginResetModel();
    m_count = RegisteredCount(m_files);
    m_window.clear();
    m_window.shrink_to_fit();
    m_windowStart = 0;
    endResetModel();
    return m_count;
}

int HistoryListModel::rowCount(const QModelIndex& parent) const
{
    // A view counts its rows in int; the labels still give the whole count.
    return parent.isValid()
               ? 0
               : static_cast<int>(std::min<std::int64_t>(m_count, std::numeric_limits<int>::max()));
}

QVariant HistoryListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) {
        return {};
    }
    const std::int64_t row = index.row();
    const std::optional<double> date = dateAt(row);
    // A file that shrank since it was counted shows the placeholder of a date that is none.
    return QString::fromStdString(
        HistoryLine(row + 1, date.value_or(std::numeric_limits<double>::quiet_NaN())));
}

std::optional<double> HistoryListModel::dateAt(std::int64_t row) const
{
    if (row < m_windowStart || row >= m_windowStart + static_cast<std::int64_t>(m_window.size())) {
        // Centred on the line asked for, so scrolling either way finds its neighbours.
        m_windowStart = std::max<std::int64_t>(0, row - kWindow / 2);
        m_window = ReadListEntries(m_files, m_windowStart, kWindow);
    }
    const std::int64_t at = row - m_windowStart;
    if (at < 0 || at >= static_cast<std::int64_t>(m_window.size())) {
        return std::nullopt;
    }
    return m_window[static_cast<std::size_t>(at)];
}

} // namespace ostrivan
