#pragma once

#include "problems/Problem.h"

#include <optional>

namespace ostrivan {

// Placed pieces whose removal lets a dead position be completed again.
struct Removal
{
    PieceSet pieces = 0;
    // Completions of the position without them.
    int completions = 0;
    friend bool operator==(const Removal&, const Removal&) = default;
};

// For a position with no completion: the fewest placed pieces whose removal leaves one. Among
// sets of that size the one leaving the most completions, then the one with the lowest numbers.
// Pieces in `kept` (fixed ones) are never named. Nothing when the position has a completion or
// no removal of the other pieces gives one.
std::optional<Removal> FewestToRemove(const Tilings& tilings, const Position& position,
                                      PieceSet kept = 0);

} // namespace ostrivan
