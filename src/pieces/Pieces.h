#pragma once

#include "pieces/GameChanges.h"
#include "pieces/GameState.h"

#include <array>
#include <optional>

namespace ostrivan {

// Set-up and the tray. colours holds each piece's colour, index n - 1. Every command that
// changes what the player sees returns its report; set-up before the first frame shows
// everything anyway.
void PieceInit(GameState& game, const std::array<Colour, kPieceCount>& colours);
GameChanges GameReset(GameState& game);
// Puts the game on another board: its layout, an empty board of its shape, fitted and drawn
// anew. The pieces stay where they are; a new game or a restored position puts them in place.
void BoardSetShape(GameState& game, const BoardShape& shape);
GameChanges PieceReset(GameState& game);
// Gives piece n the raised look its picture has when laid out anew in its shape.
GameChanges PieceFormat(GameState& game, int n);
GameChanges PieceShow(GameState& game, int n, float left, float top, bool shadowed);
// Piece n back in the tray as a new game puts it: loose, raised, unshadowed, at its tray corner,
// in the shape it has.
GameChanges PieceToTray(GameState& game, int n);

// The only writers of a piece's place and look.
GameChanges PiecePlace(GameState& game, int n, float left, float top);
GameChanges PieceShadowSet(GameState& game, int n, bool shadowed);
GameChanges PieceRaisedSet(GameState& game, int n, bool raised);

// The stacking: piece n in front of all others, or behind them.
GameChanges PieceToFront(GameState& game, int n);
GameChanges PieceToBack(GameState& game, int n);

// A fixed piece belongs to the set position: no command selects, lifts, turns, moves, hints or
// tidies it. A new game frees every piece.
GameChanges PieceFixedSet(GameState& game, int n, bool fixed);
bool PieceIsFixed(const GameState& game, int n);

// Selection, dragging and dropping.
// Selects piece n for a drag held at the game's grip, which follows the piece when the press
// lifts it off the board. Every further event of the press belongs to the window.
GameChanges PieceSelect(GameState& game, int n);
GameChanges PieceDrag(GameState& game, float x, float y);
// Ends the drag; nothing the player sees changes.
void PieceDragEnd(GameState& game);
bool PieceIsLifted(const GameState& game);
bool PieceOverBoard(const GameState& game);
// A drop or a lift that is refused changes nothing and reports nothing.
std::optional<GameChanges> PieceDrop(GameState& game, float x, float y);
std::optional<GameChanges> PieceLift(GameState& game);
GameChanges PieceRelease(GameState& game);
int PieceCountLoose(const GameState& game);

// Selection and moves by key. PieceChoose selects piece n where it lies: a placed piece stays on
// the board (shadowed, so the player sees which it is), the one selected before is put down
// where it lies as a press on another piece would. PieceStep moves the selected piece by
// (dx, dy), first taking it off the board when it lies there; it never pushes the piece's box
// further out of the client area than it already lies. PieceDropTarget: where the selected
// piece would go if let go now, nothing when that drop would be refused.
GameChanges PieceChoose(GameState& game, int n);
GameChanges PieceStep(GameState& game, float dx, float dy);
std::optional<BoardFit> PieceDropTarget(const GameState& game);

// Turning and mirroring about the pointer (x, y inside control n). A selected piece that lies on
// the board (chosen by key) is taken off it first.
GameChanges PieceRotate(GameState& game, int n, float x, float y);
GameChanges PieceMirror(GameState& game, int n, float x, float y);

// Laying the pieces out from the board's cells.
struct FoundPiece
{
    PieceShape shape;
    // Where the piece's control belongs: the snap position of its box's top-left cell.
    PointF corner;
};
// Piece n's first five cells on the board, row by row, normalised; nothing with fewer.
std::optional<FoundPiece> BoardFindPiece(const BoardState& board, int n);
// Lays every piece out where the board's cells put it. The report holds what that did to the
// pieces and the selection; cells its caller wrote before are not part of it.
GameChanges PieceLayoutFromBoard(GameState& game);

// For the colour dialog.
bool PieceInfoGet(const GameState& game, int n, PieceInfo& info);
bool PieceColorApply(GameState& game, int n, Colour colour);

} // namespace ostrivan
