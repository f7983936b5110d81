#include "pieces/Pieces.h"

namespace ostrivan {

namespace {

bool IsSelected(const GameState& game, int n)
{
    return game.SelPiece != 0 && n == game.SelPiece && !game.piece(n).Fixed;
}

// How far the control moves so that the clicked cell stays under the pointer, in 16-bit pixels.
float Shift(const BoardGeometry& geometry, int cellsBefore, int cellsAfter)
{
    return static_cast<std::int16_t>((cellsBefore - cellsAfter) * geometry.pitch());
}

// Gives piece n its new orientation and moves its control so that the pointer cell `before`,
// which lies at `after` in the new box, stays where it was on the screen.
void Reorient(GameState& game, int n, const PieceShape& shape, CellPos before, CellPos after)
{
    const BoardGeometry geometry(game.board);
    const PieceInfo& piece = game.piece(n);
    const float left = piece.Left + Shift(geometry, before.x, after.x);
    const float top = piece.Top + Shift(geometry, before.y, after.y);
    game.piece(n).Shape = shape;
    PieceFormat(game, n);
    PieceShow(game, n, left, top, true);
}

// A piece chosen by key may still lie on the board: it comes off first, in front of the loose
// ones, and (x, y) follows it so the same point of the screen stays the pivot. False when it
// could not come off.
bool OffTheBoard(GameState& game, int n, float& x, float& y)
{
    if (!game.piece(n).OnBoard)
        return true;
    if (!PieceLift(game))
        return false;
    PieceToFront(game, n);
    x += kLiftShift;
    y += kLiftShift;
    return true;
}

} // namespace

void PieceRotate(GameState& game, int n, float x, float y)
{
    if (!IsSelected(game, n))
        return;
    if (!OffTheBoard(game, n, x, y))
        return;
    const BoardGeometry geometry(game.board);
    // The pointer may lie on the shadow beyond the last cell, giving Width + 1 (or Height + 1);
    // the turn needs no special case for it.
    const CellPos pointer{geometry.cellInBox(x), geometry.cellInBox(y)};
    const PieceShape& shape = game.piece(n).Shape;
    Reorient(game, n, shape.rotatedLeft(), pointer, shape.rotatedLeft(pointer));
}

void PieceMirror(GameState& game, int n, float x, float y)
{
    if (!IsSelected(game, n))
        return;
    if (!OffTheBoard(game, n, x, y))
        return;
    // Only the column matters: the mirror keeps every row.
    const CellPos pointer{BoardGeometry(game.board).cellInBox(x), 1};
    const PieceShape& shape = game.piece(n).Shape;
    Reorient(game, n, shape.mirrored(), pointer, shape.mirrored(pointer));
}

} // namespace ostrivan
