#pragma once

#include "solver/RegisteredTilings.h"
#include "solver/Tilings.h"

#include <array>
#include <vector>

namespace ostrivan {

// The cells each placed piece covers, index n - 1; 0 for a loose piece.
using Position = std::array<CellMask, kPieceCount>;

struct CompletionCount
{
    int total = 0;
    int unregistered = 0;
    friend bool operator==(const CompletionCount&, const CompletionCount&) = default;
};

// The tilings in which every placed piece covers exactly the cells it covers in the position,
// ascending.
std::vector<TilingIndex> Completions(const Tilings& tilings, const Position& position);

CompletionCount CountCompletions(const Tilings& tilings, const RegisteredTilings& registered,
                                 const Position& position);

} // namespace ostrivan
