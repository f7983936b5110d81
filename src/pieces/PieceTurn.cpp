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
GameChanges Reorient(GameState& game, int n, const PieceShape& shape, CellPos before, CellPos after)
{
    const BoardGeometry geometry(game.board);
    const PieceInfo was = game.piece(n);
    const PieceInfo& piece = game.piece(n);
    const float left = piece.Left + Shift(geometry, before.x, after.x);
    const float top = piece.Top + Shift(geometry, before.y, after.y);
    game.piece(n).Shape = shape;
    PieceFormat(game, n);
    PieceShow(game, n, left, top, true);
    return PieceChanged(game, n, was);
}

// A piece chosen by key may still lie on the board: it comes off first, in front of the loose
// ones, and (x, y) follows it so the same point of the screen stays the pivot. False when it
// could not come off.
bool OffTheBoard(GameState& game, int n, float& x, float& y, GameChanges& changes)
{
    if (!game.piece(n).OnBoard)
        return true;
    std::optional<GameChanges> lifted = PieceLift(game);
    if (!lifted)
        return false;
    changes += std::move(*lifted);
    changes += PieceToFront(game, n);
    x += kLiftShift;
    y += kLiftShift;
    return true;
}

} // namespace

GameChanges PieceRotate(GameState& game, int n, float x, float y)
{
    GameChanges changes;
    if (!IsSelected(game, n) || !OffTheBoard(game, n, x, y, changes))
        return changes;
    const BoardGeometry geometry(game.board);
    // The pointer may lie on the shadow beyond the last cell, giving Width + 1 (or Height + 1);
    // the turn needs no special case for it.
    const CellPos pointer{geometry.cellInBox(x), geometry.cellInBox(y)};
    const PieceShape& shape = game.piece(n).Shape;
    changes += Reorient(game, n, shape.rotatedLeft(), pointer, shape.rotatedLeft(pointer));
    return changes;
}

GameChanges PieceMirror(GameState& game, int n, float x, float y)
{
    GameChanges changes;
    if (!IsSelected(game, n) || !OffTheBoard(game, n, x, y, changes))
        return changes;
    // Only the column matters: the mirror keeps every row.
    const CellPos pointer{BoardGeometry(game.board).cellInBox(x), 1};
    const PieceShape& shape = game.piece(n).Shape;
    changes += Reorient(game, n, shape.mirrored(), pointer, shape.mirrored(pointer));
    return changes;
}

} // namespace ostrivan
