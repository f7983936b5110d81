#pragma once

#include "board/Colour.h"
#include "board/PieceShape.h"
#include "history/Pattern.h"

#include <QImage>

#include <array>

namespace ostrivan {

// A picture of a whole pattern at any cell pitch (a cell's interior plus one grid line): each
// cell in its piece's colour, the grid between cells of one piece in a darker shade of it, and
// an outline round every piece and the board, so each piece reads as one even at four or five
// pixels a cell. A cell of no piece (0) or of a number outside 1..12 shows as an empty cell.
// `colours` are the twelve piece colours, piece 1 first.
// With `letters`, each piece also shows its letter on the cell nearest its middle.
QImage PatternPicture(const Pattern& pattern, const std::array<Colour, kPieceCount>& colours,
                      int pitch, bool letters = false);

// The picture's size for a pitch: the board's columns and rows of cells and the closing line.
QSize PatternPictureSize(int pitch, const BoardShape& board = kStandardBoard);

} // namespace ostrivan
