#pragma once

#include "board/Board.h"

namespace ostrivan {

// The board rectangle and cell size as whole pixels, for the drawing code. The rectangle's
// coordinates are floats that hold whole values; rounding them once here keeps every drawing
// routine on the same pixel.
struct BoardPixels
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int cellSize = 0;
    int pitch = 1;

    explicit BoardPixels(const BoardState& board)
        : left(RoundHalfEven(board.shape.left)), top(RoundHalfEven(board.shape.top)),
          width(RoundHalfEven(board.shape.width)), height(RoundHalfEven(board.shape.height)),
          cellSize(board.cellSize), pitch(BoardPitch(board))
    {
    }

    // Interior origin of a column or row.
    int cellX(int column) const { return left + 1 + (column - 1) * pitch; }
    int cellY(int row) const { return top + 1 + (row - 1) * pitch; }
};

} // namespace ostrivan
