#pragma once

#include "board/Board.h"
#include "board/Colour.h"
#include "board/PieceShape.h"
#include "board/PixelRect.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <array>
#include <vector>

class QPainter;

namespace ostrivan {

// Paints the part of the board's picture (`BoardDrawing`: frame, grid, bands, outline, holes)
// that falls inside `area`; the window's background around it is the caller's.
void PaintBoard(QPainter& painter, const std::vector<FilledRect>& drawing, const QRect& area);
// The board's picture as the part of the window inside `bounds`, over the window's background.
QImage BoardPicture(const std::vector<FilledRect>& drawing, const QRect& bounds);

// Cell sizes below this one get the small look. Under twelve pixels a cell the frame's four
// pixels each side would be a third of a cell and more, and a piece is no longer read from its
// outline but counted by its cells; the gallery's thumbnails (5 pixels a cell, 11 with the
// letters) lie below it, the main window (31) well above.
inline constexpr int kSmallLookBelow = 12;

// A position drawn the way the main window draws its board, at any cell size: the board with
// its grid, the bands of the occupied cells and, on them, each piece whose five cells the
// position holds, flat and in its colour, with its letter when `letters`. For pictures of a
// pattern away from the game (a thumbnail, a saved image); `colours` holds each piece's colour,
// index n - 1.
//
// From kSmallLookBelow on, the image is the board with its frame: columns x (cellSize + 1) + 10
// wide and rows x (cellSize + 1) + 10 tall, and at the main window's cell size it is the
// window's picture of the board from 4 pixels left of and above the grid, pixel for pixel.
// Below it, the small look: no frame, the board's outline the image's outermost pixels
// (columns x (cellSize + 1) + 1 wide), and the grid drawn inside each piece too, in a darker
// shade of its colour, so the black outlines part the pieces and the grid counts their cells.
// Blocked cells are holes in either look.
QImage PaintPosition(const CellArray& cells, const std::array<Colour, kPieceCount>& colours,
                     int cellSize, bool letters = false);
// The size of PaintPosition's image for a board.
QSize PositionPictureSize(const BoardShape& board, int cellSize);

} // namespace ostrivan
