#include "undo/PositionSnapshot.h"

#include "pieces/Pieces.h"

namespace ostrivan {

PositionSnapshot PositionCapture(const GameState& game)
{
    PositionSnapshot position;
    for (int n = 1; n <= kPieceCount; ++n) {
        const PieceInfo& info = game.piece(n);
        position.pieces[static_cast<std::size_t>(n - 1)] = {
            info.Shape, info.OnBoard, info.Left, info.Top, info.Raised, info.Shadowed, info.Fixed};
    }
    position.stacking = game.stacking();
    position.cells = game.board.cells;
    position.selected = game.SelPiece;
    return position;
}

void PositionRestore(GameState& game, const PositionSnapshot& position)
{
    // A step that chose another board goes back to the board it left, with that board's layout.
    if (position.cells.shape() != game.board.outline())
        BoardSetShape(game, position.cells.shape());
    game.board.cells = position.cells;
    for (int n = 1; n <= kPieceCount; ++n) {
        const PieceSnapshot& piece = position.pieces[static_cast<std::size_t>(n - 1)];
        PieceInfo& info = game.piece(n);
        info.Shape = piece.shape;
        info.OnBoard = piece.onBoard;
        // Format lays the cells out in the raised look; a piece on the board then goes flat.
        PieceFormat(game, n);
        if (!piece.raised)
            PieceRaisedSet(game, n, false);
        PieceShow(game, n, piece.left, piece.top, piece.shadowed);
        PieceFixedSet(game, n, piece.fixed);
    }
    game.order = position.stacking;
    game.SelPiece = position.selected;
    game.Lifted = false;
    game.Dragging = false;
}

} // namespace ostrivan
