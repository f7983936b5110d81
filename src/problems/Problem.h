#pragma once

#include "solver/Completions.h"

#include <cstdint>
#include <optional>
#include <random>

namespace ostrivan {

// Pieces by number as bits: bit n - 1 for piece n.
using PieceSet = std::uint16_t;

constexpr PieceSet PieceBit(int n)
{
    return static_cast<PieceSet>(1u << (n - 1));
}
inline constexpr PieceSet kAllPieces = (1u << kPieceCount) - 1;

enum class ProblemLevel : std::uint8_t
{
    Easy,
    Normal,
    Hard
};

// How many pieces a problem of the level leaves in the tray.
constexpr int LooseCount(ProblemLevel level)
{
    switch (level) {
    case ProblemLevel::Easy:
        return 4;
    case ProblemLevel::Normal:
        return 6;
    case ProblemLevel::Hard:
        return 8;
    }
    return 0;
}

// A board partly laid from one tiling whose loose pieces complete it in exactly one way: that
// tiling.
struct Problem
{
    TilingIndex finish = 0;
    PieceSet loose = 0;
    // The laid pieces' cells; 0 for each loose piece.
    Position laid{};
    friend bool operator==(const Problem&, const Problem&) = default;
};

// A draw below `bound` (at least 1) from the generator's raw output alone. The standard fixes
// what std::mt19937 returns for a seed, but not what its distributions make of it, so a problem
// drawn this way is the same with every standard library.
std::uint32_t DrawBelow(std::mt19937& random, std::uint32_t bound);

// Draws a tiling, then the pieces to keep in a random order of all the ways to keep
// 12 - `loose` of them, until the kept ones have exactly one completion; another tiling when none
// of its ways has. Nothing only when `loose` is out of 1..11 or every draw failed.
std::optional<Problem> MakeProblem(const Tilings& tilings, int loose, std::mt19937& random);

} // namespace ostrivan
