#include "board/Board.h"
#include "board/BoardGeometry.h"

#include <array>

namespace ostrivan {

bool BoardHit(const BoardState& board, float x, float y, int width, int height)
{
    const FloatRect& shape = board.shape;
    const auto onBoard = [&shape](float px, float py) {
        // Both bounds inclusive: the right and bottom ones lie a pixel beyond the rectangle.
        return shape.left <= px && px <= shape.left + shape.width && shape.top <= py &&
               py <= shape.top + shape.height;
    };
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    return onBoard(x, y) || onBoard(x + w, y) || onBoard(x, y + h) || onBoard(x + w, y + h);
}

std::optional<PointF> BoardPut(BoardState& board, Surface& surface, int n, float x, float y,
                               const PieceCells& cells)
{
    // A zero byte would place a piece that the board cannot see; refuse rather than draw bands
    // for cells that stay empty.
    if (!IsPieceNumber(n)) {
        return std::nullopt;
    }
    const BoardGeometry geometry(board);
    const CellIndex at = geometry.pointToCell(x, y);
    if (!CellOnBoard(at.column, at.row)) {
        return std::nullopt;
    }
    for (const CellPos& cell : cells) {
        const int column = at.column + cell.x - 1;
        const int row = at.row + cell.y - 1;
        if (!CellOnBoard(column, row) || board.at(column, row) != 0) {
            return std::nullopt;
        }
    }
    for (const CellPos& cell : cells) {
        const int column = at.column + cell.x - 1;
        const int row = at.row + cell.y - 1;
        board.at(column, row) = static_cast<std::uint8_t>(n);
        BoardDrawBands(board, surface, column, row);
    }
    return geometry.snapPosition(at.column, at.row);
}

bool BoardRemove(BoardState& board, Surface& surface, int n)
{
    if (!IsPieceNumber(n)) {
        return false;
    }
    std::array<CellIndex, 5> found{};
    std::size_t count = 0;
    for (int row = 1; row <= kRows && count < found.size(); ++row) {
        for (int column = 1; column <= kColumns && count < found.size(); ++column) {
            if (board.at(column, row) == n) {
                board.at(column, row) = 0;
                found[count++] = CellIndex{column, row};
            }
        }
    }
    if (count < found.size()) {
        return false;
    }
    // Erasing reads the neighbours, so it waits until all five bytes are already 0.
    for (const CellIndex& cell : found) {
        BoardEraseBands(board, surface, cell.column, cell.row);
    }
    return true;
}

} // namespace ostrivan
