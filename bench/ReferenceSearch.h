#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace ostrivan::bench {

// A tiling as the twelve pieces' cells, bit row + 6 x column.
using ReferenceTiling = std::array<std::uint64_t, 12>;

// The yardstick for the game's enumeration: a plain first-empty-cell search over a 64-bit board
// of 10 x 6, filled column by column, that tries every unused piece's placements at that cell
// and drops a placement that leaves an empty cell with no empty neighbour; nothing more clever
// (no other hole test, no symmetry, no lists beyond placements by first cell). Every tiling, each
// of the four images found by search.
std::vector<ReferenceTiling> ReferenceTilings();

} // namespace ostrivan::bench
