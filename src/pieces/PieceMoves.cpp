#include "pieces/Pieces.h"

#include <cmath>

namespace ostrivan {

namespace {

// Puts the selected piece down where it lies, when it lies over the board and fits.
void DropWhereItLies(GameState& game)
{
    if (!PieceOverBoard(game))
        return;
    const PieceControlModel& control = game.controls[game.SelPiece];
    const float reach = BoardGeometry(game.board).snapReach();
    PieceDrop(game, control.left() + reach, control.top() + reach);
}

} // namespace

void PieceSelect(GameState& game, int n, float& gripX, float& gripY)
{
    if (!IsPieceNumber(n))
        return;
    game.Lifted = false;
    game.PressTop = game.controls[n].top();
    game.PressLeft = game.controls[n].left();

    // The rest of the press, moves and release, now reaches the main window.
    game.controls.SetAllEnabled(false);

    if (n == game.SelPiece)
        return;

    game.controls.BringToFront(n);
    if (game.SelPiece > 0) {
        DropWhereItLies(game);
        game.controls[game.SelPiece].UnShadow();
    }
    game.SelPiece = static_cast<std::int16_t>(n);
    if (game.piece(n).OnBoard) {
        PieceLift(game);
        // The piece moved by the lift shift; the grip follows so it keeps its place under the
        // pointer.
        gripX += kLiftShift;
        gripY += kLiftShift;
        game.Lifted = true;
    }
    game.controls[n].Shadow();
}

void PieceDrag(GameState& game, float x, float y)
{
    if (game.SelPiece == 0)
        return;
    game.controls[game.SelPiece].move(x, y);
}

void PieceDragEnd(GameState& game)
{
    if (game.SelPiece == 0)
        return;
    game.controls.SetAllEnabled(true);
    const PieceControlModel& control = game.controls[game.SelPiece];
    const float moved =
        std::fabs(control.left() - game.PressLeft) + std::fabs(control.top() - game.PressTop);
    if (game.Lifted && moved > kMoveThreshold)
        game.Lifted = false;
}

bool PieceIsLifted(const GameState& game)
{
    return game.Lifted;
}

bool PieceOverBoard(const GameState& game)
{
    if (game.SelPiece == 0)
        return false;
    const PieceControlModel& control = game.controls[game.SelPiece];
    return BoardHit(game.board, control.left(), control.top(), control.width(), control.height());
}

bool PieceDrop(GameState& game, float x, float y)
{
    if (game.SelPiece == 0)
        return false;
    const int n = game.SelPiece;
    const std::optional<PointF> snap =
        BoardPut(game.board, game.surface, n, x, y, game.piece(n).Shape.cells);
    if (!snap)
        return false;
    PieceControlModel& control = game.controls[n];
    control.move(snap->x, snap->y);
    // Placed pieces lie behind the loose ones, so a piece dragged over the board passes over them.
    game.controls.SendToBack(n);
    control.D2();
    game.piece(n).OnBoard = true;
    return true;
}

bool PieceLift(GameState& game)
{
    if (game.SelPiece == 0)
        return false;
    const int n = game.SelPiece;
    if (!BoardRemove(game.board, game.surface, n))
        return false;
    PieceControlModel& control = game.controls[n];
    control.setVisible(false);
    control.D3();
    control.move(control.left() - kLiftShift, control.top() - kLiftShift);
    control.setVisible(true);
    game.piece(n).OnBoard = false;
    return true;
}

void PieceRelease(GameState& game)
{
    if (game.SelPiece > 0) {
        DropWhereItLies(game);
        game.controls[game.SelPiece].UnShadow();
    }
    game.SelPiece = 0;
    game.controls.SetAllEnabled(true);
}

int PieceCountLoose(const GameState& game)
{
    int loose = 0;
    for (const PieceInfo& info : game.pieces) {
        if (!info.OnBoard)
            ++loose;
    }
    return loose;
}

} // namespace ostrivan
