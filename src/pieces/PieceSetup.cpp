#include "pieces/Pieces.h"

#include <algorithm>

namespace ostrivan {

void PieceInit(GameState& game, const std::array<Colour, kPieceCount>& colours)
{
    game.SelPiece = 0;
    for (int n = 1; n <= kPieceCount; ++n)
        game.piece(n).Shape = kPieceCatalogue[static_cast<std::size_t>(n - 1)];
    for (int n = 1; n <= kPieceCount; ++n) {
        game.piece(n).Color = colours[static_cast<std::size_t>(n - 1)];
        PieceFormat(game, n);
    }
}

void BoardSetShape(GameState& game, const BoardShape& shape)
{
    game.layout = LayoutFor(shape);
    game.board.cells = CellArray(shape);
    game.board.shape = game.layout.board;
    BoardInit(game.board);
    BoardClear(game.board);
}

void GameReset(GameState& game)
{
    game.SelPiece = 0;
    BoardClear(game.board);
    for (PieceInfo& piece : game.pieces)
        piece.Fixed = false;
    PieceReset(game);
    // A drag whose release never reached the window is over: a new game starts with nothing
    // selected, and then every piece takes the mouse again.
    game.Dragging = false;
}

void PieceReset(GameState& game)
{
    for (int n = 1; n <= kPieceCount; ++n)
        PieceToTray(game, n);
}

void PieceToTray(GameState& game, int n)
{
    game.piece(n).OnBoard = false;
    PieceRaisedSet(game, n, true);
    const PointF& tray = game.layout.tray[static_cast<std::size_t>(n - 1)];
    PieceShow(game, n, tray.x, tray.y, false);
}

void PieceFormat(GameState& game, int n)
{
    // The picture is laid out anew in the raised look; the shadow stays as it was.
    game.piece(n).Raised = true;
}

void PieceShow(GameState& game, int n, float left, float top, bool shadowed)
{
    PiecePlace(game, n, left, top);
    PieceShadowSet(game, n, shadowed);
}

void PiecePlace(GameState& game, int n, float left, float top)
{
    PieceInfo& piece = game.piece(n);
    piece.Left = left;
    piece.Top = top;
}

void PieceShadowSet(GameState& game, int n, bool shadowed)
{
    game.piece(n).Shadowed = shadowed;
}

void PieceRaisedSet(GameState& game, int n, bool raised)
{
    game.piece(n).Raised = raised;
}

void PieceFixedSet(GameState& game, int n, bool fixed)
{
    if (IsPieceNumber(n))
        game.piece(n).Fixed = fixed;
}

bool PieceIsFixed(const GameState& game, int n)
{
    return IsPieceNumber(n) && game.piece(n).Fixed;
}

void PieceToFront(GameState& game, int n)
{
    const auto it = std::find(game.order.begin(), game.order.end(), n);
    if (it != game.order.end())
        std::rotate(it, it + 1, game.order.end());
}

void PieceToBack(GameState& game, int n)
{
    const auto it = std::find(game.order.begin(), game.order.end(), n);
    if (it != game.order.end())
        std::rotate(game.order.begin(), it, it + 1);
}

bool PieceInfoGet(const GameState& game, int n, PieceInfo& info)
{
    if (!IsPieceNumber(n))
        return false;
    info = game.piece(n);
    return true;
}

bool PieceColorApply(GameState& game, int n, Colour colour)
{
    if (!IsPieceNumber(n))
        return false;
    game.piece(n).Color = colour;
    return true;
}

} // namespace ostrivan
