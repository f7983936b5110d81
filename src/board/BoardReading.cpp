/*
 * Turns a board's cell bytes into facts about it, the box a piece spans and the free stretches of
 * each row, with scans that go row by row from the top and left to right, an order both results
 * are built on.
 */
#include "board/BoardReading.h"

#include <algorithm>
#include <array>

namespace ostrivan {

char PieceLetter(int n)
{
    static constexpr std::array<char, kPieceCount> s_letters = {'X', 'I', 'T', 'U', 'Z', 'V',
                                                                'W', 'L', 'Y', 'N', 'P', 'F'};
    return n >= 1 && n <= kPieceCount ? s_letters[static_cast<std::size_t>(n - 1)] : '?';
}

std::optional<CellSpan> PieceCellSpan(const CellArray& cells, int n)
{
    std::optional<CellSpan> span;
    const BoardShape& shape = cells.shape();
    for (int row = 1; row <= shape.rows(); ++row) {
        for (int column = 1; column <= shape.columns(); ++column) {
            if (cells[static_cast<std::size_t>(shape.offset(column, row))] != n)
                continue;
            if (!span) {
                span = CellSpan{column, column, row, row};
                continue;
            }
            span->firstColumn = std::min(span->firstColumn, column);
            span->lastColumn = std::max(span->lastColumn, column);
            // Rows only grow during the scan, so the latest hit is the last row, and firstRow
            // keeps what the first hit set.
            span->lastRow = row;
        }
    }
    return span;
}

std::vector<FreeRun> FreeCellRuns(const CellArray& cells)
{
    std::vector<FreeRun> runs;
    const BoardShape& shape = cells.shape();
    for (int row = 1; row <= shape.rows(); ++row) {
        for (int column = 1; column <= shape.columns(); ++column) {
            // A blocked cell is no free cell: it ends a run as a piece does.
            if (!shape.isOpen(column, row) ||
                cells[static_cast<std::size_t>(shape.offset(column, row))] != 0)
                continue;
            // A run grows only when this cell directly follows its last one in the same row: free
            // columns 1, 2 and 4 give the runs 1..2 and 4..4.
            if (!runs.empty() && runs.back().row == row && runs.back().last == column - 1)
                runs.back().last = column;
            else
                runs.push_back({row, column, column});
        }
    }
    return runs;
}

} // namespace ostrivan
