#include "pieces/Pieces.h"

namespace ostrivan {

std::optional<FoundPiece> BoardFindPiece(const BoardState& board, int n)
{
    PieceCells cells{};
    std::size_t found = 0;
    const BoardShape& shape = board.outline();
    for (std::int16_t row = 1; row <= shape.rows() && found < cells.size(); ++row) {
        for (std::int16_t column = 1; column <= shape.columns() && found < cells.size(); ++column) {
            if (board.at(column, row) == n)
                cells[found++] = CellPos{column, row};
        }
    }
    if (found < cells.size())
        return std::nullopt;
    const BoxedCells boxed = BoxCells(cells);
    return FoundPiece{boxed.shape,
                      BoardGeometry(board).snapPosition(boxed.corner.x, boxed.corner.y)};
}

GameChanges PieceLayoutFromBoard(GameState& game)
{
    // Every piece may go elsewhere: the comparison is the simplest whole report.
    return Tracked(game, [&game] {
        game.SelPiece = 0;
        for (int n = 1; n <= kPieceCount; ++n) {
            PieceInfo& info = game.piece(n);
            // The board now holds a pattern of its own: no piece keeps a problem's hold on it.
            info.Fixed = false;
            // On a damaged board that holds fewer than five cells of a piece, nothing is found and
            // the record stays whole.
            if (const std::optional<FoundPiece> found = BoardFindPiece(game.board, n)) {
                info.Shape = found->shape;
                PieceFormat(game, n);
                PieceShow(game, n, found->corner.x, found->corner.y, false);
                PieceRaisedSet(game, n, false);
                info.OnBoard = true;
            } else {
                // Such a piece cannot count as placed, or the board could be registered with a
                // hole; it goes back to the tray as a loose piece in the shape it had.
                PieceToTray(game, n);
            }
        }
        game.Dragging = false;
    });
}

} // namespace ostrivan
