/*
 * Paints and erases the bands a cell casts on its neighbours, both from the same CellBands boxes.
 * Erasing reads the neighbours from the cell array, so a piece's cells must already be zero there,
 * or bands between them would be painted back.
 */
#include "board/Board.h"
#include "board/BoardPixels.h"

namespace ostrivan {

namespace {

void Fill(Surface& surface, const PixelBox& b, Colour colour)
{
    surface.Box(b.x1, b.y1, b.x2, b.y2, colour);
}

} // namespace

void BoardDrawBands(const BoardState& board, Surface& surface, int column, int row)
{
    if (!board.outline().contains(column, row)) {
        return;
    }
    const CellBands bands(board.outline(), BoardPixels(board), column, row);
    if (bands.hasRight) {
        Fill(surface, bands.right, colours::kBand);
    }
    if (bands.hasLower) {
        Fill(surface, bands.lower, colours::kBand);
    }
    if (bands.hasCorner) {
        Fill(surface, bands.corner, colours::kBand);
    }
}

void BoardEraseBands(const BoardState& board, Surface& surface, int column, int row)
{
    if (!board.outline().contains(column, row)) {
        return;
    }
    const CellBands bands(board.outline(), BoardPixels(board), column, row);
    // Each repaint below is exactly where another occupied cell's band overlaps this one, so the
    // outcome does not depend on the order in which a piece's cells are erased.
    if (bands.hasRight) {
        Fill(surface, bands.right, colours::kEmptyCell);
        // The top three rows of this band are shared with the lower band of the cell above right
        // and the corner of the cell above.
        if (row > 1 &&
            (board.value(column + 1, row - 1) != 0 || board.value(column, row - 1) != 0)) {
            const PixelBox& r = bands.right;
            Fill(surface, {r.x1, r.y1, r.x2, r.y1 + 2}, colours::kBand);
        }
    }
    if (bands.hasLower) {
        Fill(surface, bands.lower, colours::kEmptyCell);
        // Likewise the left three columns belong also to the right band of the cell below left and
        // the corner of the cell to the left.
        if (column > 1 &&
            (board.value(column - 1, row + 1) != 0 || board.value(column - 1, row) != 0)) {
            const PixelBox& l = bands.lower;
            Fill(surface, {l.x1, l.y1, l.x1 + 2, l.y2}, colours::kBand);
        }
    }
    // The corner lies wholly inside the right band of the cell below and the lower band of the
    // cell to the right, so either one being occupied keeps it.
    if (bands.hasCorner && board.value(column, row + 1) == 0 && board.value(column + 1, row) == 0) {
        Fill(surface, bands.corner, colours::kEmptyCell);
    }
}

} // namespace ostrivan
