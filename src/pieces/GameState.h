#pragma once

#include "board/Board.h"
#include "board/Surface.h"
#include "piece_view/PieceControlSet.h"
#include "pieces/BoardLayout.h"
#include "pieces/PieceInfo.h"

#include <array>
#include <cstdint>

namespace ostrivan {

// Everything play changes: the board and its surface, the piece table (each piece's shape,
// colour, place and look), the selection and the drag in progress. The main window owns one;
// each test makes its own.
//
// `controls` is the picture of the pieces as the view shows them: only the piece functions write
// it, always from the piece table, so it never holds a state of its own. Read the game from the
// table and the fields here.
struct GameState
{
    // The window's layout for the board in use; BoardSetShape changes both together.
    BoardLayout layout = LayoutFor(kStandardBoard);
    BoardState board;
    Surface surface{layout.clientWidth, layout.clientHeight, colours::kWindowBackground};
    std::array<PieceInfo, kPieceCount> pieces{};
    PieceControlSet controls;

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
    PixelRect pieceRect(int n) const { return controls[n].rect(); }
    bool pieceVisible(int n) const { return controls[n].visible(); }
    bool pieceOnBoard(int n) const { return piece(n).OnBoard; }
    bool pieceSelected(int n) const { return n != 0 && n == SelPiece; }
    // Piece numbers from back to front.
    const std::array<std::int16_t, kPieceCount>& stacking() const { return controls.stacking(); }
    // The piece a press at window point (x, y) reaches: the frontmost piece that covers the
    // pixel, 0 for the window surface. During a drag every press reaches the window.
    int pieceAt(float x, float y) const { return Dragging ? 0 : controls.PieceAt(x, y); }
};

} // namespace ostrivan
