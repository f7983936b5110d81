#pragma once

#include "board/Board.h"
#include "board/BoardShape.h"

#include <array>

namespace ostrivan {

// Where a board and its tray lie in the window: the board rectangle as the layout gives it
// (BoardInit fits it to the cell size), the client area, and the top-left corner of each
// piece's control after a new game, index n - 1. The standard board keeps its hand-made layout;
// every other board is laid out at the same cell size with its tray around it, so that no
// piece in its starting shape reaches the board's frame or another piece.
struct BoardLayout
{
    FloatRect board;
    int clientWidth = 0;
    int clientHeight = 0;
    std::array<PointF, kPieceCount> tray{};
};

BoardLayout LayoutFor(const BoardShape& shape);

} // namespace ostrivan
