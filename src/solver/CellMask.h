#pragma once

#include "board/Board.h"

#include <cstdint>

namespace ostrivan {

// A set of board cells: bit (column - 1) + 10 x (row - 1), the byte order of `Board`.
using CellMask = std::uint64_t;

inline constexpr CellMask kAllCells = (CellMask{1} << kCellCount) - 1;

constexpr CellMask CellBit(int column, int row)
{
    return CellMask{1} << CellOffset(column, row);
}

// The cells of `cells` that hold value n.
constexpr CellMask CellsHolding(const CellArray& cells, int n)
{
    CellMask mask = 0;
    for (int k = 0; k < kCellCount; ++k) {
        if (cells[static_cast<std::size_t>(k)] == n)
            mask |= CellMask{1} << k;
    }
    return mask;
}

} // namespace ostrivan
