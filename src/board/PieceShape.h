#pragma once

#include <array>
#include <cstdint>

namespace ostrivan {

// The game's twelve pieces, numbered 1..12 in the piece table, on the board and in the views.
inline constexpr int kPieceCount = 12;

constexpr bool IsPieceNumber(int n)
{
    return n >= 1 && n <= kPieceCount;
}

// A cell inside a piece's bounding box, both 1-based.
struct CellPos
{
    std::int16_t x = 0;
    std::int16_t y = 0;
    friend bool operator==(const CellPos&, const CellPos&) = default;
};
using PieceCells = std::array<CellPos, 5>;

// One orientation of a piece: its box in cells and its five cells inside it, in a fixed order.
// Turning and mirroring give a new value; the order of the cells never changes.
struct PieceShape
{
    std::int16_t width = 0;
    std::int16_t height = 0;
    PieceCells cells{};

    // A quarter turn to the left on the screen (rows grow downwards), normalised again.
    PieceShape rotatedLeft() const;
    // Where a cell of this box lies in the box of rotatedLeft(); a cell one past the box (a
    // pointer on the shadow) maps the same way.
    CellPos rotatedLeft(CellPos cell) const;
    // Left to right, normalised again.
    PieceShape mirrored() const;
    CellPos mirrored(CellPos cell) const;

    friend bool operator==(const PieceShape&, const PieceShape&) = default;
};

// Five board cells (column, row), as a scan finds them, seen as a piece: the box they span and
// the cells inside it, in the same order; `corner` is the box's top-left board cell.
struct BoxedCells
{
    PieceShape shape;
    CellPos corner;
};
BoxedCells BoxCells(const PieceCells& boardCells);

// Each piece's shape at the start of a game, index n - 1. Cells are listed row by row, left to
// right, as a scan of the board would find them.
inline constexpr std::array<PieceShape, kPieceCount> kStandardShapes = {{
    {3, 3, {{{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}}}},
    {5, 1, {{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}}},
    {3, 3, {{{1, 1}, {2, 1}, {3, 1}, {2, 2}, {2, 3}}}},
    {3, 2, {{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}}}},
    {3, 3, {{{1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 3}}}},
    {3, 3, {{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}}}},
    {3, 3, {{{1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}}}},
    {4, 2, {{{4, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}}},
    {4, 2, {{{3, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}}},
    {4, 2, {{{3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}}}},
    {3, 2, {{{2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}}},
    {3, 3, {{{2, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}}}},
}};

// The five cells as the bits of a box of 5 x 5 whose top-left cell is their least column and
// row (bit row x 5 + column): one value for each set of cells, wherever it lies and however it
// is listed; 0 when they are not five distinct cells inside such a box, as a piece's always are.
std::uint32_t CellsMask(const PieceCells& cells);
// CellsMask of each of the shape's eight orientations (its four turns and their mirrors).
std::array<std::uint32_t, 8> OrientationMasks(const PieceShape& shape);
// True when the five cells, anywhere and in any order, are one of the eight orientations of
// `shape`.
bool IsOrientationOf(const PieceShape& shape, const PieceCells& cells);

} // namespace ostrivan
