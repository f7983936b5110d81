#pragma once

#include "board/Board.h"
#include "board/PixelRect.h"
#include "pieces/BoardLayout.h"
#include "pieces/PieceInfo.h"
#include "pieces/PieceLook.h"

#include <array>
#include <cstdint>

namespace ostrivan {

// Where a piece with this record lies in the window at this cell size: its corner rounded to
// whole pixels, a half to even, and the size of its box plus the shadow.
PixelRect PieceRectOf(const PieceInfo& piece, int cellSize);
// What the picture of a piece with this record looks like at this cell size.
PieceLook PieceLookOf(const PieceInfo& piece, int cellSize);

// Everything play changes: the board, the piece table (each piece's shape, colour, place and
// look), the stacking of the pieces, the selection and the drag in progress. The main window
// owns one; each test makes its own. A view paints from it and from nothing else.
struct GameState
{
    // The window's layout for the board in use; BoardSetShape changes both together.
    BoardLayout layout = LayoutFor(kStandardBoard);
    BoardState board;
    std::array<PieceInfo, kPieceCount> pieces{};
    // Piece numbers from back to front: painting and the mouse both read it.
    std::array<std::int16_t, kPieceCount> order{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

    // The selected piece, 0 for none.
    std::int16_t SelPiece = 0;
    // The drag in progress: a left press selected the piece and its release has not come yet.
    // Meanwhile every event of the press belongs to the window, not to a piece.
    bool Dragging = false;
    // The press lifted the piece off the board; the piece goes back unless it moves far.
    bool Lifted = false;
    // Where the piece's corner lay at the press.
    float PressLeft = 0;
    float PressTop = 0;
    // Where the piece is held, relative to its corner.
    float GripX = 0;
    float GripY = 0;

    // Whether a window point lies in the client area.
    bool inClientArea(float x, float y) const
    {
        return x >= 0 && y >= 0 && x < static_cast<float>(layout.clientWidth) &&
               y < static_cast<float>(layout.clientHeight);
    }

    PieceInfo& piece(int n) { return pieces[static_cast<std::size_t>(n - 1)]; }
    const PieceInfo& piece(int n) const { return pieces[static_cast<std::size_t>(n - 1)]; }

    // What a view, or anything that describes the pieces to the player, reads of piece n (1..12).
    PieceLook pieceLook(int n) const;
    // Where the piece's picture lies in the window (`PieceRectOf`).
    PixelRect pieceRect(int n) const { return PieceRectOf(piece(n), board.cellSize); }
    bool pieceOnBoard(int n) const { return piece(n).OnBoard; }
    bool pieceSelected(int n) const { return n != 0 && n == SelPiece; }
    const std::array<std::int16_t, kPieceCount>& stacking() const { return order; }
    // The piece a press at window point (x, y) reaches: the frontmost piece whose picture covers
    // the pixel, 0 for the window. During a drag every press reaches the window.
    int pieceAt(float x, float y) const;
};

} // namespace ostrivan
