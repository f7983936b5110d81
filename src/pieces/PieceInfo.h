#pragma once

#include "board/Board.h"
#include "board/Colour.h"

#include <array>
#include <cstdint>

namespace ostrivan {

inline constexpr int kPieceCount = 12;

constexpr bool IsPieceNumber(int n)
{
    return n >= 1 && n <= kPieceCount;
}

// One piece: its colour, whether it is committed to the board, and its present orientation as
// five cells inside a normalised bounding box.
struct PieceInfo
{
    Colour Color = 0;
    bool OnBoard = false;
    std::int16_t Width = 0;
    std::int16_t Height = 0;
    PieceCells Cells{};
    friend bool operator==(const PieceInfo&, const PieceInfo&) = default;
};

struct CatalogueShape
{
    std::int16_t width;
    std::int16_t height;
    PieceCells cells;
};

// Starting shape of each piece, index n - 1.
extern const std::array<CatalogueShape, kPieceCount> kPieceCatalogue;
// Top-left corner of each piece's control after a new game, index n - 1.
extern const std::array<PointF, kPieceCount> kTrayPositions;

// Pixels the selection shadow lies right of and below the cells.
inline constexpr std::int16_t kShadowOffset = 10;
// A piece taken off the board shifts this far up and left.
inline constexpr float kLiftShift = 3;
// Distance (|dx| + |dy|) above which a lifted piece counts as moved.
inline constexpr float kMoveThreshold = 10;

} // namespace ostrivan
