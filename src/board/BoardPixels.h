#pragma once

#include "board/BoardGeometry.h"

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
          cellSize(board.cellSize), pitch(BoardGeometry(board).pitch())
    {
    }

    // Interior origin of a column or row.
    int cellX(int column) const { return left + 1 + (column - 1) * pitch; }
    int cellY(int row) const { return top + 1 + (row - 1) * pitch; }
};

// A filled box by its two corners, both included.
struct PixelBox
{
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

// The three band regions a cell casts: into the first three pixel columns of its right
// neighbour, the first three pixel rows of the one below, and the 3 x 3 corner of the one
// diagonally below. Drawing and erasing both take them from here.
struct CellBands
{
    PixelBox right;
    PixelBox lower;
    PixelBox corner;
    bool hasRight;
    bool hasLower;
    bool hasCorner;

    CellBands(const BoardShape& shape, const BoardPixels& px, int column, int row)
    {
        const int x = px.cellX(column);
        const int y = px.cellY(row);
        const int s = px.cellSize;
        right = {x + s + 1, y, x + s + 3, y + s - 1};
        lower = {x, y + s + 1, x + s - 1, y + s + 3};
        corner = {x + s + 1, y + s + 1, x + s + 3, y + s + 3};
        // The last column and row cast nothing: their bands would fall outside the board, as
        // they would into a blocked cell.
        hasRight = shape.isOpen(column + 1, row);
        hasLower = shape.isOpen(column, row + 1);
        hasCorner = hasRight && hasLower && shape.isOpen(column + 1, row + 1);
    }
};

} // namespace ostrivan
