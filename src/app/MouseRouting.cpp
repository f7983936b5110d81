#include "app/MouseRouting.h"

#include "pieces/PieceTidy.h"
#include "pieces/Pieces.h"

namespace ostrivan {

MouseOutcome MouseRouter::Press(GameState& game, int button, int held, int shift, float x, float y)
{
    const PointerRoute::Raised r = m_route.press(game, button, held, x, y);
    MouseOutcome out{r.piece, r.x, r.y, false, false, {}};
    out.changes = Tracked(game, [&] {
        if (r.piece != 0)
            PieceMouseDown(game, r.piece, button, shift, r.x, r.y);
        else
            WindowMouseDown(game, button, shift, x, y);
    });
    return out;
}

MouseOutcome MouseRouter::Move(GameState& game, int held, int shift, float x, float y)
{
    const PointerRoute::Raised r = m_route.move(game, held, x, y);
    MouseOutcome out{r.piece, r.x, r.y, false, false, {}};
    // The game reacts to no move of a piece.
    if (r.piece == 0)
        out.changes = Tracked(game, [&] { WindowMouseMove(game, held, shift, x, y); });
    return out;
}

MouseOutcome MouseRouter::Release(GameState& game, int button, int held, int shift, float x,
                                  float y)
{
    const PointerRoute::Raised r = m_route.release(game, button, held, x, y);
    MouseOutcome out{r.piece, r.x, r.y, r.click, false, {}};
    out.changes = Tracked(game, [&] {
        if (r.piece != 0)
            PieceMouseUp(game, r.piece, button, shift, r.x, r.y);
        else
            out.completionDue = WindowMouseUp(game, button, shift, x, y);
    });
    return out;
}

void MouseRouter::PieceMouseDown(GameState& game, int n, int button, int /*shift*/, float x,
                                 float y)
{
    // Every press on a piece takes the grip, even one that selects nothing.
    game.GripX = x;
    game.GripY = y;
    if (button == mouse::kLeft)
        PieceSelect(game, n);
}

void MouseRouter::PieceMouseUp(GameState& game, int n, int button, int shift, float x, float y)
{
    if (button != mouse::kRight)
        return;
    if (shift != 0)
        PieceMirror(game, n, x, y);
    else
        PieceRotate(game, n, x, y);
    // The clicked cell stays under the pointer, so the piece stays within reach wherever the
    // turn puts the rest of it.
    if (n == game.SelPiece)
        keepInside(game, n, false);
}

void MouseRouter::WindowMouseDown(GameState& game, int /*button*/, int /*shift*/, float /*x*/,
                                  float /*y*/)
{
    // A drag still under way here lost its release, which may have happened outside the window;
    // once deselected the piece could not be reached again. The pointer was last seen where it
    // carried the piece: its corner plus the grip.
    const int selected = game.SelPiece;
    bool letGoOutside = false;
    if (selected != 0 && game.Dragging) {
        const PieceInfo& piece = game.piece(selected);
        letGoOutside = !game.inClientArea(piece.Left + game.GripX, piece.Top + game.GripY);
    }
    PieceRelease(game);
    keepInside(game, selected, letGoOutside);
}

void MouseRouter::WindowMouseMove(GameState& game, int buttons, int /*shift*/, float x, float y)
{
    if (buttons == mouse::kLeft)
        PieceDrag(game, x - game.GripX, y - game.GripY);
}

bool MouseRouter::WindowMouseUp(GameState& game, int button, int /*shift*/, float x, float y)
{
    if (button != mouse::kLeft)
        return false;
    const bool complete = ReleaseSequence(game, x, y);
    // Let go with the pointer outside the window, the piece may lie wholly out of reach.
    keepInside(game, game.SelPiece, !game.inClientArea(x, y));
    return complete;
}

void MouseRouter::keepInside(GameState& game, int n, bool letGoOutside) const
{
    if (letGoOutside || m_keepWhollyInside)
        PieceKeepInside(game, n);
}

bool MouseRouter::ReleaseSequence(GameState& game, float x, float y)
{
    PieceDragEnd(game);
    if (PieceIsLifted(game))
        return false;
    if (!PieceOverBoard(game))
        return false;
    const float reach = BoardGeometry(game.board).snapReach();
    if (!PieceDrop(game, x - game.GripX + reach, y - game.GripY + reach))
        return false;
    PieceRelease(game);
    return PieceCountLoose(game) == 0;
}

} // namespace ostrivan
