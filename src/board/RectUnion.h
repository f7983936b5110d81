#pragma once

#include "board/Surface.h"

#include <span>
#include <vector>

namespace ostrivan {

// The pixels covered by any of `rects`, as disjoint rectangles in bands from top to bottom:
// each band is a run of rows crossed by the same rectangles, split where nothing covers it, and
// a band that covers the same columns as the one just above it extends that one. Empty
// rectangles cover nothing.
std::vector<PixelRect> DisjointUnion(std::span<const PixelRect> rects);

} // namespace ostrivan
