#include "pieces/Pieces.h"

#include <algorithm>

namespace ostrivan {

bool BoardFindPiece(const BoardState& board, int n, std::int16_t& width, std::int16_t& height,
                    PieceCells& cells, float& left, float& top)
{
    int found = 0;
    std::int16_t minColumn = kColumns;
    std::int16_t minRow = kRows;
    std::int16_t maxColumn = 1;
    std::int16_t maxRow = 1;
    for (std::int16_t row = 1; row <= kRows; ++row) {
        for (std::int16_t column = 1; column <= kColumns; ++column) {
            if (board.at(column, row) != n)
                continue;
            cells[static_cast<std::size_t>(found)] = CellPos{column, row};
            ++found;
            minColumn = std::min(minColumn, column);
            minRow = std::min(minRow, row);
            maxColumn = std::max(maxColumn, column);
            maxRow = std::max(maxRow, row);
            if (found < static_cast<int>(cells.size()))
                continue;
            for (CellPos& cell : cells) {
                cell.x = static_cast<std::int16_t>(cell.x - (minColumn - 1));
                cell.y = static_cast<std::int16_t>(cell.y - (minRow - 1));
            }
            width = static_cast<std::int16_t>(maxColumn - minColumn + 1);
            height = static_cast<std::int16_t>(maxRow - minRow + 1);
            const PointF corner = BoardSnapPosition(board, minColumn, minRow);
            left = corner.x;
            top = corner.y;
            return true;
        }
    }
    return false;
}

void PieceLayoutFromBoard(GameState& game)
{
    game.SelPiece = 0;
    for (int n = 1; n <= kPieceCount; ++n) {
        PieceInfo& info = game.piece(n);
        // The search writes into a copy: on a damaged board that holds fewer than five cells of
        // a piece it has already written the cells it found, and the record must stay whole.
        PieceInfo found = info;
        float left = 0;
        float top = 0;
        if (BoardFindPiece(game.board, n, found.Width, found.Height, found.Cells, left, top)) {
            info = found;
            PieceFormat(game, n);
            PieceShow(game, n, left, top, false);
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
