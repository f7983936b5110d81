#include "app/MouseRouting.h"

#include "pieces/PieceTidy.h"
#include "pieces/Pieces.h"

namespace ostrivan {

MouseOutcome MouseRouter::Press(GameState& game, int button, int held, int shift, float x, float y)
{
    const PointerRoute::Raised r = m_route.press(game.controls, button, held, x, y);
    if (r.piece != 0)
        PieceMouseDown(game, r.piece, button, shift, r.x, r.y);
    else
        WindowMouseDown(game, button, shift, x, y);
    return {r.piece, r.x, r.y};
}

MouseOutcome MouseRouter::Move(GameState& game, int held, int shift, float x, float y)
{
    const PointerRoute::Raised r = m_route.move(game.controls, held, x, y);
    // The game reacts to no move of a piece.
    if (r.piece == 0)
        WindowMouseMove(game, held, shift, x, y);
    return {r.piece, r.x, r.y};
}

MouseOutcome MouseRouter::Release(GameState& game, int button, int held, int shift, float x,
                                  float y)
{
    const PointerRoute::Raised r = m_route.release(game.controls, button, held, x, y);
    MouseOutcome out{r.piece, r.x, r.y, r.click};
    if (r.piece != 0)
        PieceMouseUp(game, r.piece, button, shift, r.x, r.y);
    else
        out.completionDue = WindowMouseUp(game, button, shift, x, y);
    return out;
}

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
    // A turn near an edge must not slide the piece out of reach, under the menu bar or off the
    // window.
    if (n == game.SelPiece)
        PieceKeepInside(game, n);
}

void MouseRouter::WindowMouseDown(GameState& game, int /*button*/, int /*shift*/, float /*x*/,
                                  float /*y*/)
{
    // A piece still selected here may have been dragged out and let go where the window never
    // heard of it; once deselected it could not be reached again.
    const int selected = game.SelPiece;
    PieceRelease(game);
    PieceKeepInside(game, selected);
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
    const bool complete = ReleaseSequence(game, x, y);
    // A piece let go partly outside the window stays loose; it is brought wholly inside so that
    // it can always be taken again.
    PieceKeepInside(game, game.SelPiece);
    return complete;
}

bool MouseRouter::ReleaseSequence(GameState& game, float x, float y)
{
    PieceDragEnd(game);
    if (PieceIsLifted(game))
        return false;
    if (!PieceOverBoard(game))
        return false;
    const float reach = BoardGeometry(game.board).snapReach();
    if (!PieceDrop(game, x - GripX + reach, y - GripY + reach))
        return false;
    PieceRelease(game);
    return PieceCountLoose(game) == 0;
}

} // namespace ostrivan
