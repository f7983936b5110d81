#include "solver/GamePosition.h"

#include "pieces/Pieces.h"

#include <algorithm>
#include <bit>
#include <utility>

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

std::optional<GameChanges> HintLay(GameState& game, const Hint& hint)
{
    const int n = hint.piece;
    const BoardShape& board = game.board.outline();
    if (!IsPieceNumber(n) || game.piece(n).OnBoard || game.piece(n).Fixed ||
        std::popcount(hint.cells) != 5 || (hint.cells & ~board.open()) != 0)
        return std::nullopt;
    for (int k = 0; k < board.cellCount(); ++k) {
        if (((hint.cells >> k) & 1u) && game.board.cells[static_cast<std::size_t>(k)] != 0)
            return std::nullopt;
    }

    // The orientation the cells show, its cells row by row as a scan finds them.
    PieceCells cells{};
    std::size_t found = 0;
    for (std::int16_t row = 1; row <= board.rows(); ++row) {
        for (std::int16_t column = 1; column <= board.columns(); ++column) {
            if ((hint.cells & CellBit(column, row, board)) != 0)
                cells[found++] = {column, row};
        }
    }
    const BoxedCells boxed = BoxCells(cells);

    GameChanges changes;
    changes.selection = game.SelPiece != 0;
    if (game.SelPiece > 0 && game.SelPiece != n)
        changes += PieceShadowSet(game, game.SelPiece, false);
    const PieceInfo was = game.piece(n);
    game.piece(n).Shape = boxed.shape;
    PieceFormat(game, n);
    // The drop itself, as a release over the box's top-left cell makes it.
    game.SelPiece = static_cast<std::int16_t>(n);
    const PointF inside = BoardGeometry(game.board).cellOrigin(boxed.corner.x, boxed.corner.y);
    std::optional<GameChanges> dropped = PieceDrop(game, inside.x, inside.y);
    const PieceInfo& piece = game.piece(n);
    PieceShow(game, n, piece.Left, piece.Top, false);
    game.SelPiece = 0;
    game.Lifted = false;
    game.Dragging = false;
    if (!dropped)
        return std::nullopt;
    changes += std::move(*dropped);
    // Its new shape and look as well as its move, against the record it had.
    changes += PieceChanged(game, n, was);
    return changes;
}

} // namespace ostrivan
