#include "board/BoardShape.h"

#include <bit>

namespace ostrivan {

namespace {

constexpr bool NeedsSquare(BoardSymmetry symmetry)
{
    return symmetry != BoardSymmetry::MirrorLR && symmetry != BoardSymmetry::Rotate180 &&
           symmetry != BoardSymmetry::MirrorUD;
}

constexpr BoardSymmetry kAllSymmetries[kSymmetryKinds] = {
    BoardSymmetry::MirrorLR,          BoardSymmetry::Rotate180, BoardSymmetry::MirrorUD,
    BoardSymmetry::Rotate90,          BoardSymmetry::Rotate270, BoardSymmetry::MirrorDiagonal,
    BoardSymmetry::MirrorAntiDiagonal};

} // namespace

int BoardShape::map(BoardSymmetry symmetry, int offset) const
{
    const int x = offset % m_columns;
    const int y = offset / m_columns;
    const int right = m_columns - 1 - x;
    const int below = m_rows - 1 - y;
    // A square's turns and diagonal mirrors swap columns and rows, which only a square allows.
    switch (symmetry) {
    case BoardSymmetry::MirrorLR:
        return right + m_columns * y;
    case BoardSymmetry::Rotate180:
        return right + m_columns * below;
    case BoardSymmetry::MirrorUD:
        return x + m_columns * below;
    case BoardSymmetry::Rotate90: // the top row becomes the left column, read upwards
        return y + m_columns * right;
    case BoardSymmetry::Rotate270:
        return below + m_columns * x;
    case BoardSymmetry::MirrorDiagonal:
        return y + m_columns * x;
    case BoardSymmetry::MirrorAntiDiagonal:
        return below + m_columns * right;
    }
    return offset;
}

ShapeMask BoardShape::map(BoardSymmetry symmetry, ShapeMask cells) const
{
    // Only the cells held: the board's symmetries are asked for with each record read, and most
    // boards block none.
    ShapeMask image = 0;
    for (ShapeMask rest = cells & LowCells(cellCount()); rest != 0; rest &= rest - 1)
        image |= ShapeMask{1} << map(symmetry, std::countr_zero(rest));
    return image;
}

bool BoardShape::has(BoardSymmetry symmetry) const
{
    if (NeedsSquare(symmetry) && !isSquare())
        return false;
    return map(symmetry, m_blocked) == m_blocked;
}

SymmetryList BoardShape::symmetries() const
{
    SymmetryList list;
    for (const BoardSymmetry symmetry : kAllSymmetries) {
        if (has(symmetry))
            list.items[list.count++] = symmetry;
    }
    return list;
}

} // namespace ostrivan
