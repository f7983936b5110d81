#include "pieces/Pieces.h"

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
    game.surface =
        Surface(game.layout.clientWidth, game.layout.clientHeight, colours::kWindowBackground);
    BoardInit(game.board, game.surface);
    BoardClear(game.board, game.surface);
}

void GameReset(GameState& game)
{
    game.SelPiece = 0;
    BoardClear(game.board, game.surface);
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
    game.controls[n].setVisible(false);
    PieceRaisedSet(game, n, true);
    const PointF& tray = game.layout.tray[static_cast<std::size_t>(n - 1)];
    PieceShow(game, n, tray.x, tray.y, false);
}

void PieceFormat(GameState& game, int n)
{
    PieceInfo& info = game.piece(n);
    const BoardGeometry geometry(game.board);
    PieceControlModel& control = game.controls[n];
    control.setVisible(false);
    control.setWidth(geometry.controlExtent(info.Shape.width));
    control.setHeight(geometry.controlExtent(info.Shape.height));
    control.Format(game.board.cellSize, kShadowOffset, info.Shape.width, info.Shape.height,
                   info.Color, info.Shape.cells);
    // The picture is laid out anew in the raised look; the shadow stays as it was.
    info.Raised = true;
}

void PieceShow(GameState& game, int n, float left, float top, bool shadowed)
{
    PiecePlace(game, n, left, top);
    PieceShadowSet(game, n, shadowed);
    game.controls[n].setVisible(true);
}

void PiecePlace(GameState& game, int n, float left, float top)
{
    PieceInfo& piece = game.piece(n);
    piece.Left = left;
    piece.Top = top;
    game.controls[n].move(left, top);
}

void PieceShadowSet(GameState& game, int n, bool shadowed)
{
    game.piece(n).Shadowed = shadowed;
    if (shadowed)
        game.controls[n].Shadow();
    else
        game.controls[n].UnShadow();
}

void PieceRaisedSet(GameState& game, int n, bool raised)
{
    game.piece(n).Raised = raised;
    if (raised)
        game.controls[n].D3();
    else
        game.controls[n].D2();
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
    game.controls[n].ColorSet(colour);
    return true;
}

} // namespace ostrivan
