/*
 * Brings pieces and board to their starting state and holds the small setters that other piece
 * commands are built from. A reporting setter copies the PieceInfo, writes its field and lets
 * PieceChanged compare the two. A command made of several setters takes its own copy first and
 * drops the inner reports, so the caller gets one comparison from first state to last. Stacking
 * works the same way on the order array, whose last entry is the front.
 */
#include "pieces/Pieces.h"

#include <algorithm>

namespace ostrivan {

void PieceInit(GameState& game, const std::array<Colour, kPieceCount>& colours)
{
    game.SelPiece = 0;
    for (int n = 1; n <= kPieceCount; ++n)
        game.piece(n).Shape = kPieceCatalogue[static_cast<std::size_t>(n - 1)];
    // PieceFormat's report is dropped here, as nothing is returned from set-up.
    for (int n = 1; n <= kPieceCount; ++n) {
        game.piece(n).Color = colours[static_cast<std::size_t>(n - 1)];
        PieceFormat(game, n);
    }
}

void BoardSetShape(GameState& game, const BoardShape& shape)
{
    // The layout comes first because board.shape is read from it below; the cells are sized from
    // the shape passed in.
    game.layout = LayoutFor(shape);
    game.board.cells = CellArray(shape);
    game.board.shape = game.layout.board;
    BoardInit(game.board);
    BoardClear(game.board);
}

GameChanges GameReset(GameState& game)
{
    // A new game rewrites every piece: comparing before and after is the simplest whole report.
    return Tracked(game, [&game] {
        game.SelPiece = 0;
        BoardClear(game.board);
        // PieceReset moves pieces without looking at Fixed, so this loop is what makes them
        // selectable again.
        for (PieceInfo& piece : game.pieces)
            piece.Fixed = false;
        PieceReset(game);
        // A drag whose release never reached the window is over: a new game starts with nothing
        // selected, and then every piece takes the mouse again.
        game.Dragging = false;
    });
}

GameChanges PieceReset(GameState& game)
{
    GameChanges changes;
    for (int n = 1; n <= kPieceCount; ++n)
        changes += PieceToTray(game, n);
    return changes;
}

// Writes the piece but not the board's cells, so the caller must see to those: GameReset clears
// the board beforehand.
GameChanges PieceToTray(GameState& game, int n)
{
    const PieceInfo was = game.piece(n);
    game.piece(n).OnBoard = false;
    PieceRaisedSet(game, n, true);
    // Piece numbers start at 1 and the tray at 0, so piece 1 takes tray[0].
    const PointF& tray = game.layout.tray[static_cast<std::size_t>(n - 1)];
    PieceShow(game, n, tray.x, tray.y, false);
    return PieceChanged(game, n, was);
}

GameChanges PieceFormat(GameState& game, int n)
{
    // The picture is laid out anew in the raised look; the shadow stays as it was.
    return PieceRaisedSet(game, n, true);
}

GameChanges PieceShow(GameState& game, int n, float left, float top, bool shadowed)
{
    // One report for both: where it was and where it is, once.
    const PieceInfo was = game.piece(n);
    PiecePlace(game, n, left, top);
    PieceShadowSet(game, n, shadowed);
    return PieceChanged(game, n, was);
}

GameChanges PiecePlace(GameState& game, int n, float left, float top)
{
    const PieceInfo was = game.piece(n);
    PieceInfo& piece = game.piece(n);
    piece.Left = left;
    piece.Top = top;
    return PieceChanged(game, n, was);
}

GameChanges PieceShadowSet(GameState& game, int n, bool shadowed)
{
    const PieceInfo was = game.piece(n);
    game.piece(n).Shadowed = shadowed;
    return PieceChanged(game, n, was);
}

GameChanges PieceRaisedSet(GameState& game, int n, bool raised)
{
    const PieceInfo was = game.piece(n);
    game.piece(n).Raised = raised;
    return PieceChanged(game, n, was);
}

GameChanges PieceFixedSet(GameState& game, int n, bool fixed)
{
    if (!IsPieceNumber(n))
        return {};
    const PieceInfo was = game.piece(n);
    game.piece(n).Fixed = fixed;
    return PieceChanged(game, n, was);
}

bool PieceIsFixed(const GameState& game, int n)
{
    return IsPieceNumber(n) && game.piece(n).Fixed;
}

GameChanges PieceToFront(GameState& game, int n)
{
    const std::array<std::int16_t, kPieceCount> was = game.order;
    const auto it = std::find(game.order.begin(), game.order.end(), n);
    // Moves n to the end and closes the gap, keeping the others in order: {3, 1, 2} with n = 3
    // becomes {1, 2, 3}. A number not found leaves the order alone.
    if (it != game.order.end())
        std::rotate(it, it + 1, game.order.end());
    return StackingChanged(game, was);
}

GameChanges PieceToBack(GameState& game, int n)
{
    const std::array<std::int16_t, kPieceCount> was = game.order;
    const auto it = std::find(game.order.begin(), game.order.end(), n);
    // The mirror case: {1, 2, 3} with n = 3 becomes {3, 1, 2}.
    if (it != game.order.end())
        std::rotate(game.order.begin(), it, it + 1);
    return StackingChanged(game, was);
}

// On a bad number info is left untouched.
bool PieceInfoGet(const GameState& game, int n, PieceInfo& info)
{
    if (!IsPieceNumber(n))
        return false;
    info = game.piece(n);
    return true;
}

// Returns whether n was valid, not a report of the change.
bool PieceColorApply(GameState& game, int n, Colour colour)
{
    if (!IsPieceNumber(n))
        return false;
    game.piece(n).Color = colour;
    return true;
}

} // namespace ostrivan
