#pragma once

#include "board/BoardGeometry.h"
#include "board/Colour.h"
#include "board/PieceShape.h"
#include "board/PixelRect.h"

#include <vector>

namespace ostrivan {

inline constexpr Colour kShadowColour = RgbColour(64, 64, 64);
inline constexpr Colour kBevelColour = RgbColour(96, 96, 96);
// The mark of a piece that belongs to the set position of a problem.
inline constexpr Colour kFixedMarkColour = RgbColour(0, 0, 0);

// Everything a piece's picture depends on: its orientation, colour, the board's cell size and
// its looks. Two pieces with equal looks have the same picture, so a view keeps one drawing per
// look.
struct PieceLook
{
    PieceShape shape;
    Colour colour = 0;
    int cellSize = 0;
    // The bevel of a loose piece; flat on the board.
    bool raised = true;
    // The selection shadow.
    bool shadowed = false;
    // A laid piece of a problem, marked with a dot in one cell.
    bool fixed = false;
    friend bool operator==(const PieceLook&, const PieceLook&) = default;
};

// The size of a piece's picture: its control's extent at the look's cell size.
inline int PieceWidth(const PieceLook& look)
{
    return ControlExtent(look.cellSize, look.shape.width);
}
inline int PieceHeight(const PieceLook& look)
{
    return ControlExtent(look.cellSize, look.shape.height);
}

// The piece's picture in its own pixels, from its box's top-left corner, back to front: the
// shadow squares while shadowed, the bevel bars while raised (where no cell of the piece lies
// against them), the cell squares, their outline where no cell of the piece lies beyond it, and
// the mark of a fixed piece. Everything is cut to the picture's size; the pixels none of them
// cover are not the piece's and show what lies beneath.
std::vector<FilledRect> PieceDrawing(const PieceLook& look);
// True when the picture covers pixel (x, y) of the piece: where it takes the mouse.
bool PieceCovers(const PieceLook& look, int x, int y);
// The cell (0..4) that carries the piece's letter: the one nearest the middle of the five, the
// same cell of the shape however it is turned, except where two lie equally near, and never one
// at the tip of an arm. The first of those equally near.
int PieceLetterCell(const PieceLook& look);
// The square of the piece's cell k (0..4) with its outline, uncut.
PixelRect PieceCellSquare(const PieceLook& look, int k);

} // namespace ostrivan
