#pragma once

#include "board/BoardShape.h"

namespace ostrivan {

// The standard board's measures, for tests worked out by hand on it.
inline constexpr int kColumns = kStandardBoard.columns();
inline constexpr int kRows = kStandardBoard.rows();
inline constexpr int kCellCount = kStandardBoard.cellCount();
// Its window's client area.
inline constexpr int kClientWidth = 589;
inline constexpr int kClientHeight = 428;

constexpr int CellOffset(int column, int row)
{
    return kStandardBoard.offset(column, row);
}
constexpr bool CellOnBoard(int column, int row)
{
    return kStandardBoard.contains(column, row);
}

} // namespace ostrivan
