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
};

} // namespace ostrivan
