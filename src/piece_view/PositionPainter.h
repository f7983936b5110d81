#pragma once

#include "board/Board.h"
#include "board/Colour.h"
#include "board/PieceShape.h"
#include "board/PixelRect.h"

#include <QImage>
#include <QRect>

#include <array>
#include <vector>

class QPainter;

namespace ostrivan {

// Paints the part of the board's picture (`BoardDrawing`: frame, grid, bands, outline, holes)
// that falls inside `area`; the window's background around it is the caller's.
void PaintBoard(QPainter& painter, const std::vector<FilledRect>& drawing, const QRect& area);

// A position drawn the way the main window draws its board, at any cell size: the framed board
// with its grid, the bands of the occupied cells and, on them, each piece whose five cells the
// position holds, flat and in its colour. For pictures of a pattern away from the game (a
// thumbnail, a preview); `colours` holds each piece's colour, index n - 1. The image is exactly
// the board with its frame: columns x (cellSize + 1) + 10 wide and rows x (cellSize + 1) + 10
// tall (10 x cellSize + 20 by 6 x cellSize + 16 on the standard board); at the main
// window's cell size it is the window's picture of the board from 4 pixels left of and above
// the grid.
QImage PaintPosition(const CellArray& cells, const std::array<Colour, kPieceCount>& colours,
                     int cellSize);

} // namespace ostrivan
