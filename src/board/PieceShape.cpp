#include "board/PieceShape.h"

#include <algorithm>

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
    PieceShape turned{height, width, cells};
    for (CellPos& c : turned.cells) {
        c = rotatedLeft(c);
    }
    return turned;
}

CellPos PieceShape::rotatedLeft(CellPos cell) const
{
    const CellPos least = TurnMinima(cells);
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

// The cells moved to a box whose top-left cell is (1, 1), in row order: one spelling for each
// set of cells, however it was listed.
PieceCells Normalised(PieceCells cells)
{
    std::int16_t left = cells[0].x;
    std::int16_t top = cells[0].y;
    for (const CellPos& c : cells) {
        left = std::min(left, c.x);
        top = std::min(top, c.y);
    }
    for (CellPos& c : cells) {
        c = {static_cast<std::int16_t>(c.x - left + 1), static_cast<std::int16_t>(c.y - top + 1)};
    }
    std::sort(cells.begin(), cells.end(), [](const CellPos& a, const CellPos& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    return cells;
}

} // namespace

bool IsOrientationOf(const PieceShape& shape, const PieceCells& cells)
{
    const PieceCells wanted = Normalised(cells);
    PieceShape form = shape;
    for (int turn = 0; turn < 4; ++turn) {
        if (Normalised(form.cells) == wanted || Normalised(form.mirrored().cells) == wanted) {
            return true;
        }
        form = form.rotatedLeft();
    }
    return false;
}

} // namespace ostrivan
