#pragma once

#include "board/Board.h"

#include <cstdint>

namespace ostrivan {

// A set of board cells: bit (column - 1) + columns x (row - 1), the byte order of `Board` (see
// `ShapeMask` for the 64-cell limit this sets).
using CellMask = ShapeMask;

// Every cell of the standard board.
inline constexpr CellMask kAllCells = kStandardBoard.open();

// A cell of the board (1-based column and row).
constexpr CellMask CellBit(int column, int row, const BoardShape& board = kStandardBoard)
{
    return board.bit(column, row);
}

// The cells of `cells` that hold value n.
constexpr CellMask CellsHolding(const CellArray& cells, int n)
{
    CellMask mask = 0;
    for (int k = 0; k < cells.shape().cellCount(); ++k) {
        if (cells[static_cast<std::size_t>(k)] == n)
            mask |= CellMask{1} << k;
    }
    return mask;
}

} // namespace ostrivan
