#include "pieces/Pieces.h"

namespace ostrivan {

namespace {

// The control's extent for a box of `cells` cells: one pitch per cell plus room for the shadow.
int ControlExtent(const BoardState& board, std::int16_t cells)
{
    return static_cast<std::int16_t>((board.cellSize + 1) * cells + kShadowOffset);
}

} // namespace

void PieceInit(GameState& game, const ColourStore& colours)
{
    game.SelPiece = 0;
    for (int n = 1; n <= kPieceCount; ++n) {
        const CatalogueShape& shape = kPieceCatalogue[static_cast<std::size_t>(n - 1)];
        PieceInfo& info = game.piece(n);
        info.Width = shape.width;
        info.Height = shape.height;
        info.Cells = shape.cells;
    }
    for (int n = 1; n <= kPieceCount; ++n) {
        game.piece(n).Color = colours.PieceColor(n);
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
    PieceControlModel& control = game.controls[n];
    control.setVisible(false);
    control.setWidth(ControlExtent(game.board, info.Width));
    control.setHeight(ControlExtent(game.board, info.Height));
    control.Format(game.board.cellSize, kShadowOffset, info.Width, info.Height, info.Color,
                   info.Cells);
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
