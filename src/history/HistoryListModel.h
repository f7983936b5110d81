#pragma once

#include "history/PatternFiles.h"

#include <QAbstractListModel>

#include <cstdint>
#include <vector>

namespace ostrivan {

// The lines of the history list, formatted only when the view asks for one: a list file of any
// length costs the entries on screen and a small window of dates read around them, never a
// line or a date for every entry.
class HistoryListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    HistoryListModel(HistoryFiles files, QObject* parent);

    // Starts over with the list file's whole entries; answers their number.
    std::int64_t reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    // The date of entry `row` + 1; nothing once the file no longer holds it.
    std::optional<double> dateAt(std::int64_t row) const;

    HistoryFiles m_files;
    std::int64_t m_count = 0;
    // Dates from entry m_windowStart + 1 on, read in one go for the lines near those asked for.
    mutable std::int64_t m_windowStart = 0;
    mutable std::vector<double> m_window;
};

} // namespace ostrivan
