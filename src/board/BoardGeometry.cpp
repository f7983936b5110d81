#include "board/Board.h"

#include <cmath>
#include <limits>

namespace ostrivan {

int RoundHalfEven(double v)
{
    // Float positions come from mouse arithmetic; a value no int can hold is pinned rather than
    // converted with undefined behaviour.
    if (std::isnan(v)) {
        return 0;
    }
    const double floor = std::floor(v);
    const double diff = v - floor;
    double rounded = floor;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0)) {
        rounded = floor + 1.0;
    }
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(rounded);
}

int BoardPitch(const BoardState& board)
{
    return board.cellSize + 1;
}

CellIndex BoardPointToCell(const BoardState& board, float x, float y)
{
    const int pitch = BoardPitch(board);
    // Integer division truncates toward zero, so column and row 1 also catch points up to a cell
    // left of or above the board.
    const int qx =
        RoundHalfEven(static_cast<double>(x) - static_cast<double>(board.shape.left)) / pitch;
    const int qy =
        RoundHalfEven(static_cast<double>(y) - static_cast<double>(board.shape.top)) / pitch;
    return CellIndex{qx + 1, qy + 1};
}

PointF BoardSnapPosition(const BoardState& board, int column, int row)
{
    const int pitch = BoardPitch(board);
    return PointF{board.shape.left + static_cast<float>((column - 1) * pitch),
                  board.shape.top + static_cast<float>((row - 1) * pitch)};
}

PointF BoardCellOrigin(const BoardState& board, int column, int row)
{
    const PointF snap = BoardSnapPosition(board, column, row);
    return PointF{snap.x + 1, snap.y + 1};
}

} // namespace ostrivan
