#pragma once

#include "board/Board.h"
#include "board/Surface.h"
#include "piece_view/PieceControlSet.h"
#include "pieces/PieceInfo.h"

#include <array>
#include <cstdint>

namespace ostrivan {

inline constexpr int kClientWidth = 589;
inline constexpr int kClientHeight = 428;

// Everything play changes: the board and its surface, the piece table, the selection and drag
// state, and the twelve piece controls. The main window owns one; each test makes its own.
struct GameState
{
    BoardState board;
    Surface surface{kClientWidth, kClientHeight, colours::kWindowBackground};
    std::array<PieceInfo, kPieceCount> pieces{};
    PieceControlSet controls;

    std::int16_t SelPiece = 0;
    bool Lifted = false;
    float PressLeft = 0;
    float PressTop = 0;

    PieceInfo& piece(int n) { return pieces[static_cast<std::size_t>(n - 1)]; }
    const PieceInfo& piece(int n) const { return pieces[static_cast<std::size_t>(n - 1)]; }

    // What a view, or anything that describes the pieces to the player, reads of piece n (1..12).
    PixelRect pieceRect(int n) const { return controls[n].rect(); }
    bool pieceVisible(int n) const { return controls[n].visible(); }
    bool pieceOnBoard(int n) const { return piece(n).OnBoard; }
    bool pieceSelected(int n) const { return n != 0 && n == SelPiece; }
    // The piece a press at window point (x, y) reaches, 0 for the window surface.
    int pieceAt(float x, float y) const { return controls.PieceAt(x, y); }
};

} // namespace ostrivan
