#include "board/BoardGeometry.h"

#include <cmath>
#include <limits>

namespace ostrivan {

int RoundHalfEven(double v)
{
    // Most positions are whole already; every drag step rounds a few dozen of them. (A NaN fails
    // both comparisons.)
    if (v >= static_cast<double>(std::numeric_limits<int>::min()) &&
        v <= static_cast<double>(std::numeric_limits<int>::max())) {
        const int whole = static_cast<int>(v);
        if (static_cast<double>(whole) == v) {
            return whole;
        }
    }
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

int FittedCellSize(const FloatRect& rect, const BoardShape& shape)
{
    // The layout's rectangle may not fit whole cells; the side that allows the smaller cell wins.
    const int columns = shape.columns();
    const int rows = shape.rows();
    const int across = RoundHalfEven(static_cast<double>(rect.width) - (columns + 1)) / columns;
    const int down = RoundHalfEven(static_cast<double>(rect.height) - (rows + 1)) / rows;
    return across <= down ? across : down;
}

int ControlExtent(int cellSize, int cells)
{
    return static_cast<std::int16_t>((cellSize + 1) * cells + kShadowOffset);
}

CellIndex BoardGeometry::pointToCell(float x, float y) const
{
    // Integer division truncates toward zero, so column and row 1 also catch points up to a cell
    // left of or above the board.
    const int qx = RoundHalfEven(static_cast<double>(x) - static_cast<double>(m_left)) / pitch();
    const int qy = RoundHalfEven(static_cast<double>(y) - static_cast<double>(m_top)) / pitch();
    return CellIndex{qx + 1, qy + 1};
}

std::int16_t BoardGeometry::cellInBox(float v) const
{
    return static_cast<std::int16_t>(RoundHalfEven(v) / pitch() + 1);
}

PointF BoardGeometry::snapPosition(int column, int row) const
{
    return PointF{m_left + static_cast<float>((column - 1) * pitch()),
                  m_top + static_cast<float>((row - 1) * pitch())};
}

PointF BoardGeometry::cellOrigin(int column, int row) const
{
    const PointF snap = snapPosition(column, row);
    return PointF{snap.x + 1, snap.y + 1};
}

} // namespace ostrivan
