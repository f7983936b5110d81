#pragma once

#include "solver/PlacementTable.h"
#include "solver/Tilings.h"

#include <optional>
#include <stop_token>
#include <vector>

namespace ostrivan {

// Every tiling of the board by the twelve pieces, each used once: an exact-cover search on
// `threads` threads (at least one, the caller's), in no particular order. Nothing when a stop
// was requested before it finished.
std::optional<std::vector<Tiling>> EnumerateTilings(const PlacementTable& placements,
                                                    unsigned threads, std::stop_token stop = {});

// The enumeration and its index, on the calling thread and `threads` - 1 more.
std::optional<Tilings> MakeTilings(unsigned threads, std::stop_token stop = {});

} // namespace ostrivan
