#include "app/MouseRouting.h"

#include "pieces/PieceTidy.h"
#include "pieces/Pieces.h"

namespace ostrivan {

MouseOutcome MouseRouter::Press(GameState& game, int button, int held, int shift, float x, float y)
{
    const PointerRoute::Raised r = m_route.press(game, button, held, x, y);
    MouseOutcome out{r.piece, r.x, r.y, false, {}};
    if (r.piece != 0)
        out.changes = PieceMouseDown(game, r.piece, button, shift, r.x, r.y);
    else
        out.changes = WindowMouseDown(game, button, shift, x, y);
    return out;
}

MouseOutcome MouseRouter::Move(GameState& game, int held, int shift, float x, float y)
{
    const PointerRoute::Raised r = m_route.move(game, held, x, y);
    MouseOutcome out{r.piece, r.x, r.y, false, {}};
    // The game reacts to no move of a piece.
    if (r.piece == 0)
        out.changes = WindowMouseMove(game, held, shift, x, y);
    return out;
}

MouseOutcome MouseRouter::Release(GameState& game, int button, int held, int shift, float x,
                                  float y)
{
    const PointerRoute::Raised r = m_route.release(game, button, held, x, y);
    MouseOutcome out{r.piece, r.x, r.y, r.click, {}};
    if (r.piece != 0)
        out.changes = PieceMouseUp(game, r.piece, button, shift, r.x, r.y);
    else
        out.changes = WindowMouseUp(game, button, shift, x, y);
    return out;
}

GameChanges MouseRouter::PieceMouseDown(GameState& game, int n, int button, int /*shift*/, float x,
                                        float y)
{
    // Every press on a piece takes the grip, even one that selects nothing.
    game.GripX = x;
    game.GripY = y;
    if (button == mouse::kLeft)
        return PieceSelect(game, n);
    return {};
}

GameChanges MouseRouter::PieceMouseUp(GameState& game, int n, int button, int shift, float x,
                                      float y)
{
    if (button != mouse::kRight)
        return {};
    GameChanges changes = shift != 0 ? PieceMirror(game, n, x, y) : PieceRotate(game, n, x, y);
    // The clicked cell stays under the pointer, so the piece stays within reach wherever the
    // turn puts the rest of it.
    if (n == game.SelPiece)
        changes += keepInside(game, n, false);
    return changes;
}

GameChanges MouseRouter::WindowMouseDown(GameState& game, int /*button*/, int /*shift*/,
                                         float /*x*/, float /*y*/)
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
    GameChanges changes = PieceRelease(game);
    changes += keepInside(game, selected, letGoOutside);
    return changes;
}

GameChanges MouseRouter::WindowMouseMove(GameState& game, int buttons, int /*shift*/, float x,
                                         float y)
{
    if (buttons == mouse::kLeft)
        return PieceDrag(game, x - game.GripX, y - game.GripY);
    return {};
}

GameChanges MouseRouter::WindowMouseUp(GameState& game, int button, int /*shift*/, float x, float y)
{
    if (button != mouse::kLeft)
        return {};
    GameChanges changes = ReleaseSequence(game, x, y);
    // Let go with the pointer outside the window, the piece may lie wholly out of reach.
    changes += keepInside(game, game.SelPiece, !game.inClientArea(x, y));
    return changes;
}

GameChanges MouseRouter::keepInside(GameState& game, int n, bool letGoOutside) const
{
    if (letGoOutside || m_keepWhollyInside)
        return PieceKeepInside(game, n);
    return {};
}

GameChanges MouseRouter::ReleaseSequence(GameState& game, float x, float y)
{
    PieceDragEnd(game);
    if (PieceIsLifted(game) || !PieceOverBoard(game))
        return {};
    const float reach = BoardGeometry(game.board).snapReach();
    std::optional<GameChanges> dropped =
        PieceDrop(game, x - game.GripX + reach, y - game.GripY + reach);
    if (!dropped)
        return {};
    GameChanges changes = std::move(*dropped);
    changes += PieceRelease(game);
    // Only a drop by a left release asks; a board completed otherwise does not.
    changes.completionQuestion = PieceCountLoose(game) == 0;
    return changes;
}

} // namespace ostrivan
