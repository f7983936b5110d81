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

void GameReset(GameState& game)
{
    game.SelPiece = 0;
    BoardClear(game.board, game.surface);
    PieceReset(game);
    // A drag whose release never reached the window leaves the controls disabled; a new game
    // starts with nothing selected, and then every control takes the mouse again.
    game.controls.SetAllEnabled(true);
}

void PieceReset(GameState& game)
{
    for (int n = 1; n <= kPieceCount; ++n) {
        game.piece(n).OnBoard = false;
        game.controls[n].setVisible(false);
        game.controls[n].D3();
    }
    for (int n = 1; n <= kPieceCount; ++n) {
        const PointF& tray = kTrayPositions[static_cast<std::size_t>(n - 1)];
        PieceShow(game, n, tray.x, tray.y, false);
    }
    for (int n = 1; n <= kPieceCount; ++n)
        game.controls[n].setVisible(true);
}

void PieceFormat(GameState& game, int n)
{
    const PieceInfo& info = game.piece(n);
    const BoardGeometry geometry(game.board);
    PieceControlModel& control = game.controls[n];
    control.setVisible(false);
    control.setWidth(geometry.controlExtent(info.Shape.width));
    control.setHeight(geometry.controlExtent(info.Shape.height));
    control.Format(game.board.cellSize, kShadowOffset, info.Shape.width, info.Shape.height,
                   info.Color, info.Shape.cells);
}

void PieceShow(GameState& game, int n, float left, float top, bool shadowed)
{
    PieceControlModel& control = game.controls[n];
    control.move(left, top);
    if (shadowed)
        control.Shadow();
    else
        control.UnShadow();
    control.setVisible(true);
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
