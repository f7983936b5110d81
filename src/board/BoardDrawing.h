#pragma once

#include "board/Board.h"
#include "board/PixelRect.h"

#include <vector>

namespace ostrivan {

// The board's picture as the window shows it beneath the pieces, from the board's rectangle,
// cell size and cells: the raised frame, the empty cells with their grid, the side bands that
// each occupied cell casts, the outline along the rectangle's outermost pixels, and every blocked
// cell of the board's shape as the window's background with the outline round the hole. Filled
// back to front; every pixel outside them is the window's background. Empty before BoardInit.
std::vector<FilledRect> BoardDrawing(const BoardState& board);

// The window pixels whose colour depends on cell (column, row): its interior, the grid lines
// round it and the bands it casts on its neighbours.
PixelRect BoardCellArea(const BoardState& board, int column, int row);

} // namespace ostrivan
