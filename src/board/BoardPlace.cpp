/*
 * Keeps the cell array in step with the pieces put on and taken off the board. BoardInit must run
 * first, since placing converts window points to cells through the cell size and rectangle it
 * sets. BoardPut relies on BoardFitAt for every check and then only writes, so a refused piece
 * leaves the array untouched.
 */
#include "board/Board.h"
#include "board/BoardGeometry.h"

namespace ostrivan {

void BoardInit(BoardState& board)
{
    // The rectangle is fitted exactly to the cell size chosen for it.
    const int columns = board.outline().columns();
    const int rows = board.outline().rows();
    // Reads the rectangle before the next lines overwrite it. The standard 329 x 209 allows 318 /
    // 10 = 31 across and 202 / 6 = 33 down, so the cells get 31 and the rectangle becomes 321 x
    // 193.
    board.cellSize = static_cast<std::int16_t>(FittedCellSize(board.shape, board.outline()));
    board.shape.width = static_cast<std::int16_t>(columns * board.cellSize + columns + 1);
    board.shape.height = static_cast<std::int16_t>(rows * board.cellSize + rows + 1);
}

void BoardClear(BoardState& board)
{
    board.cells.fill(0);
}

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

std::optional<BoardFit> BoardFitAt(const BoardState& board, int n, float x, float y,
                                   const PieceCells& cells)
{
    // A zero byte would place a piece that the board cannot see; refuse rather than draw bands
    // for cells that stay empty.
    if (!IsPieceNumber(n)) {
        return std::nullopt;
    }
    const BoardGeometry geometry(board);
    const CellIndex at = geometry.pointToCell(x, y);
    const BoardShape& outline = board.outline();
    if (!outline.contains(at.column, at.row)) {
        return std::nullopt;
    }
    BoardFit fit{at, {}};
    for (std::size_t k = 0; k < cells.size(); ++k) {
        // Piece cells count from 1 within their box, hence the - 1: a box at column 4 puts its
        // cell x = 3 in column 6.
        const int column = at.column + cells[k].x - 1;
        const int row = at.row + cells[k].y - 1;
        // isOpen comes first so that `at` is not asked for a position off the board.
        if (!outline.isOpen(column, row) || board.at(column, row) != 0) {
            return std::nullopt;
        }
        fit.cells[k] = CellIndex{column, row};
    }
    return fit;
}

std::optional<PointF> BoardPut(BoardState& board, int n, float x, float y, const PieceCells& cells)
{
    const std::optional<BoardFit> fit = BoardFitAt(board, n, x, y, cells);
    if (!fit) {
        return std::nullopt;
    }
    for (const CellIndex& cell : fit->cells) {
        board.at(cell.column, cell.row) = static_cast<std::uint8_t>(n);
    }
    return BoardGeometry(board).snapPosition(fit->corner.column, fit->corner.row);
}

bool BoardRemove(BoardState& board, int n)
{
    if (!IsPieceNumber(n)) {
        return false;
    }
    int count = 0;
    // The scan ends at the fifth match. When fewer are found, those cells have still been cleared
    // although the answer is false.
    for (int row = 1; row <= board.outline().rows() && count < 5; ++row) {
        for (int column = 1; column <= board.outline().columns() && count < 5; ++column) {
            if (board.at(column, row) == n) {
                board.at(column, row) = 0;
                ++count;
            }
        }
    }
    return count == 5;
}

} // namespace ostrivan
