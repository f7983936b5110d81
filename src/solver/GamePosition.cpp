#include "solver/GamePosition.h"

#include "pieces/Pieces.h"

#include <algorithm>
#include <bit>

namespace ostrivan {

Position PlacedPosition(const GameState& game)
{
    Position position{};
    for (int n = 1; n <= kPieceCount; ++n) {
        if (game.piece(n).OnBoard)
            position[static_cast<std::size_t>(n - 1)] = CellsHolding(game.board.cells, n);
    }
    return position;
}

bool HintLay(GameState& game, const Hint& hint)
{
    const int n = hint.piece;
    if (!IsPieceNumber(n) || game.piece(n).OnBoard || std::popcount(hint.cells) != 5 ||
        (hint.cells & ~kAllCells) != 0)
        return false;
    for (int k = 0; k < kCellCount; ++k) {
        if (((hint.cells >> k) & 1u) && game.board.cells[static_cast<std::size_t>(k)] != 0)
            return false;
    }

    // The orientation the cells show, normalised, its cells row by row as a scan finds them.
    std::int16_t minColumn = kColumns;
    std::int16_t minRow = kRows;
    std::int16_t maxColumn = 1;
    std::int16_t maxRow = 1;
    PieceCells cells{};
    std::size_t found = 0;
    for (std::int16_t row = 1; row <= kRows; ++row) {
        for (std::int16_t column = 1; column <= kColumns; ++column) {
            if ((hint.cells & CellBit(column, row)) == 0)
                continue;
            cells[found++] = {column, row};
            minColumn = std::min(minColumn, column);
            minRow = std::min(minRow, row);
            maxColumn = std::max(maxColumn, column);
            maxRow = std::max(maxRow, row);
        }
    }
    for (CellPos& cell : cells) {
        cell.x = static_cast<std::int16_t>(cell.x - minColumn + 1);
        cell.y = static_cast<std::int16_t>(cell.y - minRow + 1);
    }

    if (game.SelPiece > 0 && game.SelPiece != n)
        game.controls[game.SelPiece].UnShadow();
    game.piece(n).Shape = {static_cast<std::int16_t>(maxColumn - minColumn + 1),
                           static_cast<std::int16_t>(maxRow - minRow + 1), cells};
    PieceFormat(game, n);
    // The drop itself, as a release over the box's top-left cell makes it.
    game.SelPiece = static_cast<std::int16_t>(n);
    const PointF inside = BoardGeometry(game.board).cellOrigin(minColumn, minRow);
    const bool dropped = PieceDrop(game, inside.x, inside.y);
    const PieceControlModel& control = game.controls[n];
    PieceShow(game, n, control.left(), control.top(), false);
    game.SelPiece = 0;
    game.Lifted = false;
    game.controls.SetAllEnabled(true);
    return dropped;
}

} // namespace ostrivan
