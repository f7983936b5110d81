#pragma once

#include "pieces/GameState.h"

#include <array>
#include <optional>

namespace ostrivan {

// Set-up and the tray. colours holds each piece's colour, index n - 1.
void PieceInit(GameState& game, const std::array<Colour, kPieceCount>& colours);
void GameReset(GameState& game);
void PieceReset(GameState& game);
// Sizes control n to its piece's box and lays out its cells; leaves it hidden.
void PieceFormat(GameState& game, int n);
void PieceShow(GameState& game, int n, float left, float top, bool shadowed);

// Selection, dragging and dropping.
void PieceSelect(GameState& game, int n, float& gripX, float& gripY);
void PieceDrag(GameState& game, float x, float y);
void PieceDragEnd(GameState& game);
bool PieceIsLifted(const GameState& game);
bool PieceOverBoard(const GameState& game);
bool PieceDrop(GameState& game, float x, float y);
bool PieceLift(GameState& game);
void PieceRelease(GameState& game);
int PieceCountLoose(const GameState& game);

// Turning and mirroring about the pointer (x, y inside control n).
void PieceRotate(GameState& game, int n, float x, float y);
void PieceMirror(GameState& game, int n, float x, float y);

// Laying the pieces out from the board's cells.
struct FoundPiece
{
    PieceShape shape;
    // Where the piece's control belongs: the snap position of its box's top-left cell.
    PointF corner;
};
// Piece n's first five cells on the board, row by row, normalised; nothing with fewer.
std::optional<FoundPiece> BoardFindPiece(const BoardState& board, int n);
void PieceLayoutFromBoard(GameState& game);

// For the colour dialog.
bool PieceInfoGet(const GameState& game, int n, PieceInfo& info);
bool PieceColorApply(GameState& game, int n, Colour colour);

} // namespace ostrivan
