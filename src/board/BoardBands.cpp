#include "board/Board.h"
#include "board/BoardPixels.h"

namespace ostrivan {

void BoardDrawBands(const BoardState& board, Surface& surface, int column, int row)
{
    if (!CellOnBoard(column, row)) {
        return;
    }
    const BoardPixels px(board);
    const int x = px.cellX(column);
    const int y = px.cellY(row);
    const int s = px.cellSize;
    // The last column and row cast nothing: their bands would fall outside the board.
    if (column < kColumns) {
        surface.Box(x + s + 1, y, x + s + 3, y + s - 1, colours::kBand);
    }
    if (row < kRows) {
        surface.Box(x, y + s + 1, x + s - 1, y + s + 3, colours::kBand);
    }
    if (column < kColumns && row < kRows) {
        surface.Box(x + s + 1, y + s + 1, x + s + 3, y + s + 3, colours::kBand);
    }
}

void BoardEraseBands(const BoardState& board, Surface& surface, int column, int row)
{
    if (!CellOnBoard(column, row)) {
        return;
    }
    const BoardPixels px(board);
    const int x = px.cellX(column);
    const int y = px.cellY(row);
    const int s = px.cellSize;
    // Each repaint below is exactly where another occupied cell's band overlaps this one, so the
    // outcome does not depend on the order in which a piece's cells are erased.
    if (column < kColumns) {
        surface.Box(x + s + 1, y, x + s + 3, y + s - 1, colours::kEmptyCell);
        if (row > 1 &&
            (board.value(column + 1, row - 1) != 0 || board.value(column, row - 1) != 0)) {
            surface.Box(x + s + 1, y, x + s + 3, y + 2, colours::kBand);
        }
    }
    if (row < kRows) {
        surface.Box(x, y + s + 1, x + s - 1, y + s + 3, colours::kEmptyCell);
        if (column > 1 &&
            (board.value(column - 1, row + 1) != 0 || board.value(column - 1, row) != 0)) {
            surface.Box(x, y + s + 1, x + 2, y + s + 3, colours::kBand);
        }
    }
    if (column < kColumns && row < kRows && board.value(column, row + 1) == 0 &&
        board.value(column + 1, row) == 0) {
        surface.Box(x + s + 1, y + s + 1, x + s + 3, y + s + 3, colours::kEmptyCell);
    }
}

} // namespace ostrivan
