#include "pieces/Pieces.h"

#include <algorithm>
#include <cmath>

namespace ostrivan {

namespace {

// Puts the selected piece down where it lies, when it lies over the board and fits.
void DropWhereItLies(GameState& game)
{
    if (!PieceOverBoard(game))
        return;
    const PieceInfo& piece = game.piece(game.SelPiece);
    const float reach = BoardGeometry(game.board).snapReach();
    PieceDrop(game, piece.Left + reach, piece.Top + reach);
}

} // namespace

void PieceSelect(GameState& game, int n)
{
    if (!IsPieceNumber(n) || game.piece(n).Fixed)
        return;
    game.Lifted = false;
    game.PressTop = game.piece(n).Top;
    game.PressLeft = game.piece(n).Left;

    // The rest of the press, moves and release, now reaches the main window.
    game.Dragging = true;

    if (n == game.SelPiece)
        return;

    PieceToFront(game, n);
    if (game.SelPiece > 0) {
        DropWhereItLies(game);
        PieceShadowSet(game, game.SelPiece, false);
    }
    game.SelPiece = static_cast<std::int16_t>(n);
    if (game.piece(n).OnBoard) {
        PieceLift(game);
        // The piece moved by the lift shift; the grip follows so it keeps its place under the
        // pointer.
        game.GripX += kLiftShift;
        game.GripY += kLiftShift;
        game.Lifted = true;
    }
    PieceShadowSet(game, n, true);
}

void PieceDrag(GameState& game, float x, float y)
{
    if (game.SelPiece == 0)
        return;
    PiecePlace(game, game.SelPiece, x, y);
}

void PieceDragEnd(GameState& game)
{
    if (game.SelPiece == 0)
        return;
    game.Dragging = false;
    const PieceInfo& piece = game.piece(game.SelPiece);
    const float moved =
        std::fabs(piece.Left - game.PressLeft) + std::fabs(piece.Top - game.PressTop);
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
    const PixelRect box = game.pieceRect(game.SelPiece);
    const PieceInfo& piece = game.piece(game.SelPiece);
    return BoardHit(game.board, piece.Left, piece.Top, box.width, box.height);
}

bool PieceDrop(GameState& game, float x, float y)
{
    if (game.SelPiece == 0)
        return false;
    const int n = game.SelPiece;
    const std::optional<PointF> snap = BoardPut(game.board, n, x, y, game.piece(n).Shape.cells);
    if (!snap)
        return false;
    PiecePlace(game, n, snap->x, snap->y);
    // Placed pieces lie behind the loose ones, so a piece dragged over the board passes over them.
    PieceToBack(game, n);
    PieceRaisedSet(game, n, false);
    game.piece(n).OnBoard = true;
    return true;
}

bool PieceLift(GameState& game)
{
    if (game.SelPiece == 0 || game.piece(game.SelPiece).Fixed)
        return false;
    const int n = game.SelPiece;
    if (!BoardRemove(game.board, n))
        return false;
    PieceRaisedSet(game, n, true);
    const PieceInfo& piece = game.piece(n);
    PiecePlace(game, n, piece.Left - kLiftShift, piece.Top - kLiftShift);
    game.piece(n).OnBoard = false;
    return true;
}

void PieceRelease(GameState& game)
{
    if (game.SelPiece > 0) {
        DropWhereItLies(game);
        PieceShadowSet(game, game.SelPiece, false);
    }
    game.SelPiece = 0;
    game.Dragging = false;
}

void PieceChoose(GameState& game, int n)
{
    if (!IsPieceNumber(n) || game.piece(n).Fixed || n == game.SelPiece)
        return;
    if (game.SelPiece > 0) {
        DropWhereItLies(game);
        PieceShadowSet(game, game.SelPiece, false);
    }
    game.SelPiece = static_cast<std::int16_t>(n);
    game.Lifted = false;
    game.Dragging = false;
    // Placed pieces stay behind the loose ones.
    if (!game.piece(n).OnBoard)
        PieceToFront(game, n);
    PieceShadowSet(game, n, true);
}

void PieceStep(GameState& game, float dx, float dy)
{
    const int n = game.SelPiece;
    if (n == 0 || game.piece(n).Fixed)
        return;
    if (game.piece(n).OnBoard) {
        if (!PieceLift(game))
            return;
        PieceToFront(game, n);
    }
    const PieceInfo& piece = game.piece(n);
    const PixelRect box = game.pieceRect(n);
    // Towards an edge the box stops at it; a box already past it moves no further out.
    const auto step = [](float at, float by, int extent, int room) {
        const float to = at + by;
        if (by > 0)
            return std::max(at, std::min(to, static_cast<float>(room - extent)));
        if (by < 0)
            return std::min(at, std::max(to, 0.0f));
        return at;
    };
    PiecePlace(game, n, step(piece.Left, dx, box.width, game.layout.clientWidth),
               step(piece.Top, dy, box.height, game.layout.clientHeight));
}

std::optional<BoardFit> PieceDropTarget(const GameState& game)
{
    if (game.SelPiece == 0 || game.piece(game.SelPiece).OnBoard || !PieceOverBoard(game))
        return std::nullopt;
    const PieceInfo& piece = game.piece(game.SelPiece);
    const float reach = BoardGeometry(game.board).snapReach();
    return BoardFitAt(game.board, game.SelPiece, piece.Left + reach, piece.Top + reach,
                      piece.Shape.cells);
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
