#pragma once

#include "solver/PlacementTable.h"
#include "solver/Tilings.h"

#include <optional>
#include <stop_token>
#include <vector>

namespace ostrivan {

// Every tiling of the table's board by the twelve pieces, each used once: an exact-cover search
// on `threads` threads (at least one, the caller's), in no particular order. Each tiling is
// searched for once per class of tilings the board's symmetries map onto each other, and the
// others are its images. Nothing when a stop was requested before it finished, or when the
// board has more tilings than a `TilingIndex` counts.
std::optional<std::vector<Tiling>> EnumerateTilings(const PlacementTable& placements,
                                                    unsigned threads, std::stop_token stop = {});

// The enumeration and its index, on the calling thread and `threads` - 1 more.
std::optional<Tilings> MakeTilings(const BoardShape& shape, unsigned threads,
                                   std::stop_token stop = {});
// The same for the standard board.
std::optional<Tilings> MakeTilings(unsigned threads, std::stop_token stop = {});

// The cores this process may run on (its affinity mask), at least one.
unsigned SearchThreads();

} // namespace ostrivan
