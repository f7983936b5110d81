/*
 * Turns, mirrors and compares shapes of five cells. A turn or flip finds the smallest coordinates
 * the raw transform gives, then shifts by them so that the box starts at 1 again; the shape
 * versions run the single-cell versions over their cells in order. To recognise a piece, its cells
 * become a mask relative to their least column and row, so position and listing order drop out,
 * and that mask is looked up among those of the eight orientations.
 */
#include "board/PieceShape.h"

#include <algorithm>
#include <utility>

namespace ostrivan {

namespace {

// The smallest coordinates after the turn (x, y) -> (y, -x), both tracked from 1: for a
// normalised shape of width W they are 1 and -W.
CellPos TurnMinima(const PieceCells& cells)
{
    CellPos least{1, 1};
    for (const CellPos& c : cells) {
        least.x = std::min(least.x, c.y);
        least.y = std::min(least.y, static_cast<std::int16_t>(-c.x));
    }
    return least;
}

// The smallest x after the flip x -> -x, tracked from 0.
std::int16_t MirrorMinimum(const PieceCells& cells)
{
    std::int16_t least = 0;
    for (const CellPos& c : cells) {
        least = std::min(least, static_cast<std::int16_t>(-c.x));
    }
    return least;
}

} // namespace

PieceShape PieceShape::rotatedLeft() const
{
    // Width and height trade places. The loop overwrites a copy, while the minima are taken from
    // this shape's own cells, which stay as they were.
    PieceShape turned{height, width, cells};
    for (CellPos& c : turned.cells) {
        c = rotatedLeft(c);
    }
    return turned;
}

CellPos PieceShape::rotatedLeft(CellPos cell) const
{
    const CellPos least = TurnMinima(cells);
    // For piece 8, 4 wide and 2 high, the minima are 1 and -4: cell (4, 1) goes to (1, 1) and cell
    // (1, 2) to (2, 4).
    return {static_cast<std::int16_t>(cell.y - least.x + 1),
            static_cast<std::int16_t>(1 - least.y - cell.x)};
}

PieceShape PieceShape::mirrored() const
{
    PieceShape flipped = *this;
    for (CellPos& c : flipped.cells) {
        c = mirrored(c);
    }
    return flipped;
}

CellPos PieceShape::mirrored(CellPos cell) const
{
    // In a box of width 4 the minimum is -4, so column x becomes 5 - x: 1 goes to 4 and 2 to 3.
    return {static_cast<std::int16_t>(1 - MirrorMinimum(cells) - cell.x), cell.y};
}

BoxedCells BoxCells(const PieceCells& boardCells)
{
    CellPos least = boardCells[0];
    CellPos most = boardCells[0];
    for (const CellPos& c : boardCells) {
        least = {std::min(least.x, c.x), std::min(least.y, c.y)};
        most = {std::max(most.x, c.x), std::max(most.y, c.y)};
    }
    BoxedCells boxed{{static_cast<std::int16_t>(most.x - least.x + 1),
                      static_cast<std::int16_t>(most.y - least.y + 1),
                      {}},
                     least};
    for (std::size_t k = 0; k < boardCells.size(); ++k) {
        boxed.shape.cells[k] = {static_cast<std::int16_t>(boardCells[k].x - least.x + 1),
                                static_cast<std::int16_t>(boardCells[k].y - least.y + 1)};
    }
    return boxed;
}

namespace {

std::uint32_t BoxMask(const std::array<int, 5>& xs, const std::array<int, 5>& ys)
{
    const int left = *std::min_element(xs.begin(), xs.end());
    const int top = *std::min_element(ys.begin(), ys.end());
    std::uint32_t mask = 0;
    for (std::size_t k = 0; k < xs.size(); ++k) {
        const int x = xs[k] - left;
        const int y = ys[k] - top;
        // Neither offset can be negative here. A sixth column must be refused, since its bit would
        // be that of the first column one row down.
        if (x > 4 || y > 4)
            return 0;
        const std::uint32_t bit = std::uint32_t{1} << (y * 5 + x);
        // A repeated cell gives 0 too, so a mask other than 0 has exactly five bits set.
        if ((mask & bit) != 0)
            return 0;
        mask |= bit;
    }
    return mask;
}

} // namespace

std::uint32_t CellsMask(const PieceCells& cells)
{
    std::array<int, 5> xs{};
    std::array<int, 5> ys{};
    for (std::size_t k = 0; k < cells.size(); ++k) {
        xs[k] = cells[k].x;
        ys[k] = cells[k].y;
    }
    return BoxMask(xs, ys);
}

std::array<std::uint32_t, 8> OrientationMasks(const PieceShape& shape)
{
    // The eight orientations are the eight ways of swapping and negating the two coordinates.
    std::array<std::uint32_t, 8> masks{};
    // Bit 4 of the form swaps first, then bits 1 and 2 negate: form 5 takes (2, 1) to (1, 2) and
    // then to (-1, 2). BoxMask shifts negative values back into the box.
    for (std::size_t form = 0; form < masks.size(); ++form) {
        std::array<int, 5> xs{};
        std::array<int, 5> ys{};
        for (std::size_t k = 0; k < shape.cells.size(); ++k) {
            int x = shape.cells[k].x;
            int y = shape.cells[k].y;
            if ((form & 4) != 0)
                std::swap(x, y);
            xs[k] = (form & 1) != 0 ? -x : x;
            ys[k] = (form & 2) != 0 ? -y : y;
        }
        masks[form] = BoxMask(xs, ys);
    }
    return masks;
}

bool IsOrientationOf(const PieceShape& shape, const PieceCells& cells)
{
    const std::uint32_t wanted = CellsMask(cells);
    const std::array<std::uint32_t, 8> masks = OrientationMasks(shape);
    // 0 marks cells that form no piece, and a malformed shape has masks of 0 as well, so without
    // this test the two would match.
    return wanted != 0 && std::find(masks.begin(), masks.end(), wanted) != masks.end();
}

} // namespace ostrivan
