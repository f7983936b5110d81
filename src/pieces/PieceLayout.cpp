#include "pieces/Pieces.h"

#include <algorithm>

namespace ostrivan {

std::optional<FoundPiece> BoardFindPiece(const BoardState& board, int n)
{
    PieceCells cells{};
    std::size_t found = 0;
    std::int16_t minColumn = kColumns;
    std::int16_t minRow = kRows;
    std::int16_t maxColumn = 1;
    std::int16_t maxRow = 1;
    for (std::int16_t row = 1; row <= kRows && found < cells.size(); ++row) {
        for (std::int16_t column = 1; column <= kColumns && found < cells.size(); ++column) {
            if (board.at(column, row) != n)
                continue;
            cells[found++] = CellPos{column, row};
            minColumn = std::min(minColumn, column);
            minRow = std::min(minRow, row);
            maxColumn = std::max(maxColumn, column);
            maxRow = std::max(maxRow, row);
        }
    }
    if (found < cells.size())
        return std::nullopt;
    for (CellPos& cell : cells) {
        cell.x = static_cast<std::int16_t>(cell.x - (minColumn - 1));
        cell.y = static_cast<std::int16_t>(cell.y - (minRow - 1));
    }
    const PieceShape shape{static_cast<std::int16_t>(maxColumn - minColumn + 1),
                           static_cast<std::int16_t>(maxRow - minRow + 1), cells};
    return FoundPiece{shape, BoardGeometry(board).snapPosition(minColumn, minRow)};
}

void PieceLayoutFromBoard(GameState& game)
{
    game.SelPiece = 0;
    for (int n = 1; n <= kPieceCount; ++n) {
        PieceInfo& info = game.piece(n);
        // On a damaged board that holds fewer than five cells of a piece, nothing is found and
        // the record stays whole.
        if (const std::optional<FoundPiece> found = BoardFindPiece(game.board, n)) {
            info.Shape = found->shape;
            PieceFormat(game, n);
            PieceShow(game, n, found->corner.x, found->corner.y, false);
            game.controls[n].setEnabled(true);
            game.controls[n].D2();
            info.OnBoard = true;
        } else {
            // Such a piece cannot count as placed, or the board could be registered with a hole;
            // it goes back to the tray as a loose piece in the shape it had.
            const PointF& tray = kTrayPositions[static_cast<std::size_t>(n - 1)];
            info.OnBoard = false;
            game.controls[n].setVisible(false);
            game.controls[n].D3();
            PieceShow(game, n, tray.x, tray.y, false);
            game.controls[n].setEnabled(true);
        }
    }
}

} // namespace ostrivan
