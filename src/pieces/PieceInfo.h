#pragma once

#include "board/Board.h"
#include "board/BoardGeometry.h"
#include "board/Colour.h"
#include "board/PieceShape.h"

#include <array>
#include <cstdint>

namespace ostrivan {

// One piece: its colour, whether it is committed to the board, its present orientation as five
// cells inside a normalised bounding box, where that box's top-left corner lies in the window,
// and its look.
struct PieceInfo
{
    Colour Color = 0;
    bool OnBoard = false;
    PieceShape Shape;
    float Left = 0;
    float Top = 0;
    // Bevelled as a loose piece is; flat on the board.
    bool Raised = true;
    // Casts the selection shadow.
    bool Shadowed = false;
    // Part of the set position: it cannot be selected, lifted, turned, moved, hinted or tidied.
    bool Fixed = false;
    friend bool operator==(const PieceInfo&, const PieceInfo&) = default;
};

// Starting shape of each piece, index n - 1.
extern const std::array<PieceShape, kPieceCount> kPieceCatalogue;
// Top-left corner of each piece's control after a new game, index n - 1.
extern const std::array<PointF, kPieceCount> kTrayPositions;

// A piece taken off the board shifts this far up and left.
inline constexpr float kLiftShift = 3;
// Distance (|dx| + |dy|) above which a lifted piece counts as moved.
inline constexpr float kMoveThreshold = 10;

} // namespace ostrivan
