#include "board/Board.h"
#include "board/BoardPixels.h"

#include <cstdint>

namespace ostrivan {

void BoardInit(BoardState& board, Surface& surface)
{
    // The layout's rectangle may not fit whole cells; the side that allows the smaller cell wins
    // and the rectangle is then fitted to it exactly.
    // A grid line between and around the cells: one more than there are cells.
    const int columns = board.outline().columns();
    const int rows = board.outline().rows();
    const int across =
        RoundHalfEven(static_cast<double>(board.shape.width) - (columns + 1)) / columns;
    const int down = RoundHalfEven(static_cast<double>(board.shape.height) - (rows + 1)) / rows;
    board.cellSize = static_cast<std::int16_t>(across <= down ? across : down);
    board.shape.width = static_cast<std::int16_t>(columns * board.cellSize + columns + 1);
    board.shape.height = static_cast<std::int16_t>(rows * board.cellSize + rows + 1);

    const BoardPixels px(board);
    const int right = px.left + px.width;
    const int bottom = px.top + px.height;
    // Everything the board draws from now on lies inside its outer bevel: the surface takes
    // that in once instead of growing line by line.
    surface.reserve(PixelRect{px.left - 4, px.top - 4, px.width + 9, px.height + 9});
    // Two raised bevels; each line stops short of its end point, so the bottom-right corner
    // pixel of each stays the window's background.
    for (const int d : {3, 4}) {
        surface.Line(px.left - d, px.top - d, right + d, px.top - d, colours::kFrameLight);
        surface.Line(px.left - d, px.top - d, px.left - d, bottom + d, colours::kFrameLight);
        surface.Line(px.left - d, bottom + d, right + d, bottom + d, colours::kFrameDark);
        surface.Line(right + d, px.top - d, right + d, bottom + d, colours::kFrameDark);
    }
}

void BoardClear(BoardState& board, Surface& surface)
{
    const BoardPixels px(board);
    const int right = px.left + px.width;
    const int bottom = px.top + px.height;
    // The fill reaches one pixel past the rectangle; that column and row stay in the cell colour.
    surface.Box(px.left, px.top, right, bottom, colours::kEmptyCell);
    for (int k = 0; k <= board.outline().columns(); ++k) {
        const int x = px.left + k * px.pitch;
        surface.Line(x, px.top, x, bottom, colours::kGridLine);
    }
    for (int k = 0; k <= board.outline().rows(); ++k) {
        const int y = px.top + k * px.pitch;
        surface.Line(px.left, y, right, y, colours::kGridLine);
    }
    board.cells.fill(0);
}

} // namespace ostrivan
