#include "undo/PositionSnapshot.h"

#include "pieces/Pieces.h"

namespace ostrivan {

namespace {

void RestoreBoard(GameState& game, const CellArray& cells)
{
    // Every operation on the board keeps its surface a function of the cells (grid, empty
    // colour, and a band wherever an occupied cell casts one), so drawing afresh gives the same
    // pixels as the moves that led there.
    BoardClear(game.board, game.surface);
    game.board.cells = cells;
    for (int row = 1; row <= cells.shape().rows(); ++row) {
        for (int column = 1; column <= cells.shape().columns(); ++column) {
            if (game.board.at(column, row) != 0)
                BoardDrawBands(game.board, game.surface, column, row);
        }
    }
}

} // namespace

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
    RestoreBoard(game, position.cells);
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
    // Bringing each to the front in turn, back to front, rebuilds the order exactly.
    for (const std::int16_t n : position.stacking)
        game.controls.BringToFront(n);
    game.SelPiece = position.selected;
    game.Lifted = false;
    game.Dragging = false;
}

} // namespace ostrivan
