#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ostrivan {

// A set of a board's cells: bit k for the cell at byte k of the board in row order, (column - 1)
// + columns x (row - 1). One 64-bit word holds every cell, and this is the one place that sets
// the limit: no board may have more than 64 cells.
using ShapeMask = std::uint64_t;
inline constexpr int kMaxShapeCells = 64;

// The n lowest cells. A shift by 64 is undefined, so the full word is its own case.
constexpr ShapeMask LowCells(int n)
{
    return n >= kMaxShapeCells ? ~ShapeMask{0} : (ShapeMask{1} << n) - 1;
}

// The symmetries of a board other than the identity. A rectangle can have the first three; only
// a square can have the rest. Quarter turns are counter-clockwise; the diagonal runs from the
// top-left corner, the anti-diagonal from the top-right.
enum class BoardSymmetry
{
    MirrorLR,
    Rotate180,
    MirrorUD,
    Rotate90,
    Rotate270,
    MirrorDiagonal,
    MirrorAntiDiagonal
};
inline constexpr std::size_t kSymmetryKinds = 7;

// Up to seven symmetries, as a value.
struct SymmetryList
{
    std::array<BoardSymmetry, kSymmetryKinds> items{};
    std::size_t count = 0;

    const BoardSymmetry* begin() const { return items.data(); }
    const BoardSymmetry* end() const { return items.data() + count; }
    std::size_t size() const { return count; }
};

// The outline of a board: a rectangle of columns x rows cells, some of them blocked (not part of
// the board; no piece covers them). Its symmetry group is every symmetry of the rectangle (four,
// or eight for a square) that maps the blocked cells onto themselves.
class BoardShape
{
public:
    // A shape with at least one cell and at most kMaxShapeCells; blocked bits past the rectangle
    // are ignored.
    constexpr BoardShape(int columns, int rows, ShapeMask blocked = 0)
        : m_columns(columns), m_rows(rows), m_blocked(blocked & LowCells(columns * rows))
    {
    }

    constexpr int columns() const { return m_columns; }
    constexpr int rows() const { return m_rows; }
    // Every cell of the rectangle, blocked ones included: the length of the board's cell bytes.
    constexpr int cellCount() const { return m_columns * m_rows; }
    constexpr ShapeMask blocked() const { return m_blocked; }
    // The cells a piece may cover.
    constexpr ShapeMask open() const { return LowCells(cellCount()) & ~m_blocked; }
    constexpr bool isSquare() const { return m_columns == m_rows; }
    constexpr bool isValid() const
    {
        return m_columns >= 1 && m_rows >= 1 && cellCount() <= kMaxShapeCells;
    }

    // 1-based column and row, as the board's cells are numbered.
    constexpr int offset(int column, int row) const { return (column - 1) + m_columns * (row - 1); }
    constexpr ShapeMask bit(int column, int row) const
    {
        return ShapeMask{1} << offset(column, row);
    }
    constexpr bool contains(int column, int row) const
    {
        return column >= 1 && column <= m_columns && row >= 1 && row <= m_rows;
    }
    constexpr bool isOpen(int column, int row) const
    {
        return contains(column, row) && (m_blocked & bit(column, row)) == 0;
    }

    // Whether the symmetry maps this board onto itself.
    bool has(BoardSymmetry symmetry) const;
    // The board's symmetries other than the identity, in the order of the enumeration.
    SymmetryList symmetries() const;
    // Where the symmetry takes the cell at this byte offset; only for a symmetry of the board.
    int map(BoardSymmetry symmetry, int offset) const;
    ShapeMask map(BoardSymmetry symmetry, ShapeMask cells) const;

    friend constexpr bool operator==(const BoardShape& a, const BoardShape& b)
    {
        return a.m_columns == b.m_columns && a.m_rows == b.m_rows && a.m_blocked == b.m_blocked;
    }

private:
    int m_columns;
    int m_rows;
    ShapeMask m_blocked;
};

// How many forms each packing of the board has: itself and one image per symmetry, 4 on a
// rectangle, 8 on the square.
inline int FormCount(const BoardShape& board)
{
    return static_cast<int>(board.symmetries().size()) + 1;
}

// The standard board, 10 columns by 6 rows, and the other classic boards of the twelve pieces.
inline constexpr BoardShape kStandardBoard{10, 6};
inline constexpr BoardShape kBoard5x12{12, 5};
inline constexpr BoardShape kBoard4x15{15, 4};
inline constexpr BoardShape kBoard3x20{20, 3};
// 8 x 8 with its 2 x 2 centre blocked: columns 4 and 5 of rows 4 and 5.
inline constexpr BoardShape kBoard8x8Holed{
    8, 8, (ShapeMask{0x18} << (8 * 3)) | (ShapeMask{0x18} << (8 * 4))};

} // namespace ostrivan
