#pragma once

#include "board/Board.h"

namespace ostrivan {

// A snapshot of the whole board, laid out as `Board`.
using Pattern = CellArray;

Pattern PatternMirrorLR(const Pattern& source);
Pattern PatternMirrorUD(const Pattern& source);
Pattern PatternRotate180(const Pattern& source);
bool PatternEqual(const Pattern& a, const Pattern& b);

Pattern BoardGet(const BoardState& board);
// Copies the pattern into the board.
void BoardShow(BoardState& board, const Pattern& pattern);

// True when every byte is a piece number and each piece lies on exactly five edge-connected
// cells.
bool PatternIsComplete(const Pattern& pattern);
// True when the pattern is complete and each number's five cells are one of the orientations of
// that number's piece: what a record written by registration always holds, and what the pieces
// can be laid out from without changing their shapes.
bool PatternHoldsThePieces(const Pattern& pattern);

} // namespace ostrivan
