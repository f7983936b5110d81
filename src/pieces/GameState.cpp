/*
 * Derives a piece's look and rectangle from its record, and finds the piece under a window point
 * by testing both from the front of the stacking to the back.
 */
#include "pieces/GameState.h"

#include <algorithm>
#include <cmath>

namespace ostrivan {

PieceLook GameState::pieceLook(int n) const
{
    return PieceLookOf(piece(n), board.cellSize);
}

PieceLook PieceLookOf(const PieceInfo& info, int cellSize)
{
    return {info.Shape, info.Color, cellSize, info.Raised, info.Shadowed, info.Fixed};
}

PixelRect PieceRectOf(const PieceInfo& info, int cellSize)
{
    return {RoundHalfEven(info.Left), RoundHalfEven(info.Top),
            std::max(ControlExtent(cellSize, info.Shape.width), 0),
            std::max(ControlExtent(cellSize, info.Shape.height), 0)};
}

int GameState::pieceAt(float x, float y) const
{
    if (Dragging)
        return 0;
    // The pixel the point lies in.
    const int px = RoundHalfEven(std::floor(x));
    const int py = RoundHalfEven(std::floor(y));
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const PixelRect r = pieceRect(*it);
        // PieceCovers takes the piece's own pixels, hence the subtraction. A gap in the shape
        // fails it, and the search goes on to the piece beneath.
        if (r.contains(px, py) && PieceCovers(pieceLook(*it), px - r.x, py - r.y))
            return *it;
    }
    return 0;
}

} // namespace ostrivan
