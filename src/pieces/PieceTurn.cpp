#include "pieces/Pieces.h"

#include <algorithm>

namespace ostrivan {

namespace {

// The cell of the box under a pointer coordinate inside the control. The pointer may lie on the
// shadow beyond the last cell, giving Width + 1 (or Height + 1); the turn needs no special case.
std::int16_t PointerCell(const BoardState& board, float v)
{
    return static_cast<std::int16_t>(RoundHalfEven(v) / BoardPitch(board) + 1);
}

// How far the control moves so that the clicked cell stays under the pointer, in 16-bit pixels.
float Shift(const BoardState& board, int cellsBefore, int cellsAfter)
{
    return static_cast<std::int16_t>((cellsBefore - cellsAfter) * BoardPitch(board));
}

bool IsSelected(const GameState& game, int n)
{
    return game.SelPiece != 0 && n == game.SelPiece;
}

} // namespace

void PieceRotate(GameState& game, int n, float x, float y)
{
    if (!IsSelected(game, n))
        return;
    const int cx = PointerCell(game.board, x);
    const int cy = PointerCell(game.board, y);

    PieceInfo& info = game.piece(n);
    std::swap(info.Width, info.Height);

    // A quarter turn to the left on the screen, where rows grow downwards: (x, y) -> (y, -x).
    std::int16_t minX = 1;
    std::int16_t minY = 1;
    for (CellPos& cell : info.Cells) {
        const CellPos turned{cell.y, static_cast<std::int16_t>(-cell.x)};
        cell = turned;
        minX = std::min(minX, cell.x);
        minY = std::min(minY, cell.y);
    }
    for (CellPos& cell : info.Cells) {
        cell.x = static_cast<std::int16_t>(cell.x - minX + 1);
        cell.y = static_cast<std::int16_t>(cell.y - minY + 1);
    }
    const int cxAfter = cy - minX + 1;
    const int cyAfter = 1 - minY - cx;

    const PieceControlModel& control = game.controls[n];
    const float left = control.left() + Shift(game.board, cx, cxAfter);
    const float top = control.top() + Shift(game.board, cy, cyAfter);
    PieceFormat(game, n);
    PieceShow(game, n, left, top, true);
}

void PieceMirror(GameState& game, int n, float x, float /*y*/)
{
    if (!IsSelected(game, n))
        return;
    const int cx = PointerCell(game.board, x);

    PieceInfo& info = game.piece(n);
    std::int16_t minX = 0;
    for (CellPos& cell : info.Cells) {
        cell.x = static_cast<std::int16_t>(-cell.x);
        minX = std::min(minX, cell.x);
    }
    for (CellPos& cell : info.Cells)
        cell.x = static_cast<std::int16_t>(cell.x - minX + 1);
    const int cxAfter = 1 - minX - cx;

    const PieceControlModel& control = game.controls[n];
    const float left = control.left() + Shift(game.board, cx, cxAfter);
    const float top = control.top();
    PieceFormat(game, n);
    PieceShow(game, n, left, top, true);
}

} // namespace ostrivan
