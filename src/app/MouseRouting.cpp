#include "app/MouseRouting.h"

#include "pieces/Pieces.h"

namespace ostrivan {

void MouseRouter::PieceMouseDown(GameState& game, int n, int button, int /*shift*/, float x,
                                 float y)
{
    // Every press on a piece takes the grip, even one that selects nothing.
    GripX = x;
    GripY = y;
    if (button == mouse::kLeft)
        PieceSelect(game, n, GripX, GripY);
}

void MouseRouter::PieceMouseUp(GameState& game, int n, int button, int shift, float x, float y)
{
    if (button != mouse::kRight)
        return;
    if (shift != 0)
        PieceMirror(game, n, x, y);
    else
        PieceRotate(game, n, x, y);
}

void MouseRouter::WindowMouseDown(GameState& game, int /*button*/, int /*shift*/, float /*x*/,
                                  float /*y*/)
{
    PieceRelease(game);
}

void MouseRouter::WindowMouseMove(GameState& game, int buttons, int /*shift*/, float x, float y)
{
    if (buttons == mouse::kLeft)
        PieceDrag(game, x - GripX, y - GripY);
}

bool MouseRouter::WindowMouseUp(GameState& game, int button, int /*shift*/, float x, float y)
{
    if (button != mouse::kLeft)
        return false;
    PieceDragEnd(game);
    if (PieceIsLifted(game))
        return false;
    if (!PieceOverBoard(game))
        return false;
    const float reach = static_cast<float>(game.board.cellSize / 3);
    if (!PieceDrop(game, x - GripX + reach, y - GripY + reach))
        return false;
    PieceRelease(game);
    return PieceCountLoose(game) == 0;
}

} // namespace ostrivan
