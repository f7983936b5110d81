#pragma once

#include "board/Board.h"
#include "board/PieceShape.h"

#include <optional>
#include <vector>

namespace ostrivan {

// The piece's usual letter name, by the shape it has: piece 1 is the X, 2 the I, and so on.
// '?' for a number that is no piece.
char PieceLetter(int n);

// The columns and rows (1-based, both ends included) the cells of one piece cover.
struct CellSpan
{
    int firstColumn = 0;
    int lastColumn = 0;
    int firstRow = 0;
    int lastRow = 0;
    friend bool operator==(const CellSpan&, const CellSpan&) = default;
};

// Where piece n's cells lie on the board; nothing when none of them does.
std::optional<CellSpan> PieceCellSpan(const CellArray& cells, int n);

// One run of free cells in a row, from column `first` to `last`.
struct FreeRun
{
    int row = 0;
    int first = 0;
    int last = 0;
    friend bool operator==(const FreeRun&, const FreeRun&) = default;
};

// The free cells, row by row from the top, each row's runs from the left.
std::vector<FreeRun> FreeCellRuns(const CellArray& cells);

} // namespace ostrivan
