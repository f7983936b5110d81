#include "pieces/Pieces.h"

#include <algorithm>
#include <cmath>

namespace ostrivan {

namespace {

// Puts the selected piece down where it lies, when it lies over the board and fits.
GameChanges DropWhereItLies(GameState& game)
{
    if (!PieceOverBoard(game))
        return {};
    const PieceInfo& piece = game.piece(game.SelPiece);
    const float reach = BoardGeometry(game.board).snapReach();
    return PieceDrop(game, piece.Left + reach, piece.Top + reach).value_or(GameChanges{});
}

GameChanges SelectionSet(GameState& game, int n)
{
    GameChanges changes;
    changes.selection = game.SelPiece != n;
    game.SelPiece = static_cast<std::int16_t>(n);
    return changes;
}

// The piece selected before is put down where it lies, as a press on another piece does.
GameChanges PutDownSelected(GameState& game)
{
    GameChanges changes;
    if (game.SelPiece > 0) {
        changes += DropWhereItLies(game);
        changes += PieceShadowSet(game, game.SelPiece, false);
    }
    return changes;
}

} // namespace

GameChanges PieceSelect(GameState& game, int n)
{
    if (!IsPieceNumber(n) || game.piece(n).Fixed)
        return {};
    game.Lifted = false;
    game.PressTop = game.piece(n).Top;
    game.PressLeft = game.piece(n).Left;

    // The rest of the press, moves and release, now reaches the main window.
    game.Dragging = true;

    if (n == game.SelPiece)
        return {};

    GameChanges changes = PieceToFront(game, n);
    changes += PutDownSelected(game);
    changes += SelectionSet(game, n);
    if (game.piece(n).OnBoard) {
        changes += PieceLift(game).value_or(GameChanges{});
        // The piece moved by the lift shift; the grip follows so it keeps its place under the
        // pointer.
        game.GripX += kLiftShift;
        game.GripY += kLiftShift;
        game.Lifted = true;
    }
    changes += PieceShadowSet(game, n, true);
    return changes;
}

GameChanges PieceDrag(GameState& game, float x, float y)
{
    if (game.SelPiece == 0)
        return {};
    return PiecePlace(game, game.SelPiece, x, y);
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

std::optional<GameChanges> PieceDrop(GameState& game, float x, float y)
{
    if (game.SelPiece == 0)
        return std::nullopt;
    const int n = game.SelPiece;
    const PieceInfo was = game.piece(n);
    const CellArray cellsWas = game.board.cells;
    const std::optional<PointF> snap = BoardPut(game.board, n, x, y, game.piece(n).Shape.cells);
    if (!snap)
        return std::nullopt;
    PiecePlace(game, n, snap->x, snap->y);
    // Placed pieces lie behind the loose ones, so a piece dragged over the board passes over them.
    // Where it overlapped those it passed lies inside its new place, which is reported whole.
    GameChanges changes = PieceToBack(game, n);
    PieceRaisedSet(game, n, false);
    game.piece(n).OnBoard = true;
    changes += PieceChanged(game, n, was);
    changes += CellsChanged(game, cellsWas);
    return changes;
}

std::optional<GameChanges> PieceLift(GameState& game)
{
    if (game.SelPiece == 0 || game.piece(game.SelPiece).Fixed)
        return std::nullopt;
    const int n = game.SelPiece;
    const PieceInfo was = game.piece(n);
    const CellArray cellsWas = game.board.cells;
    if (!BoardRemove(game.board, n))
        return std::nullopt;
    PieceRaisedSet(game, n, true);
    const PieceInfo& piece = game.piece(n);
    PiecePlace(game, n, piece.Left - kLiftShift, piece.Top - kLiftShift);
    game.piece(n).OnBoard = false;
    GameChanges changes = PieceChanged(game, n, was);
    changes += CellsChanged(game, cellsWas);
    return changes;
}

GameChanges PieceRelease(GameState& game)
{
    GameChanges changes = PutDownSelected(game);
    changes += SelectionSet(game, 0);
    game.Dragging = false;
    return changes;
}

GameChanges PieceChoose(GameState& game, int n)
{
    if (!IsPieceNumber(n) || game.piece(n).Fixed || n == game.SelPiece)
        return {};
    GameChanges changes = PutDownSelected(game);
    changes += SelectionSet(game, n);
    game.Lifted = false;
    game.Dragging = false;
    // Placed pieces stay behind the loose ones.
    if (!game.piece(n).OnBoard)
        changes += PieceToFront(game, n);
    changes += PieceShadowSet(game, n, true);
    return changes;
}

GameChanges PieceStep(GameState& game, float dx, float dy)
{
    const int n = game.SelPiece;
    if (n == 0 || game.piece(n).Fixed)
        return {};
    GameChanges changes;
    if (game.piece(n).OnBoard) {
        std::optional<GameChanges> lifted = PieceLift(game);
        if (!lifted)
            return {};
        changes += std::move(*lifted);
        changes += PieceToFront(game, n);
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
    changes += PiecePlace(game, n, step(piece.Left, dx, box.width, game.layout.clientWidth),
                          step(piece.Top, dy, box.height, game.layout.clientHeight));
    return changes;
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
