#pragma once

#include "history/Pattern.h"

namespace ostrivan::testing {

// Two more packings of the twelve pieces, neither a mirror or turn of the other or of
// kSolution (GameFixture.h).
inline constexpr Pattern kSolution2 = {
    2,  3,  6,  6,  6, 4, 4, 1, 8,  8,  //
    2,  3,  3,  3,  6, 4, 1, 1, 1,  8,  //
    2,  3,  11, 11, 6, 4, 4, 1, 10, 8,  //
    2,  12, 11, 11, 7, 7, 5, 5, 10, 8,  //
    2,  12, 12, 11, 9, 7, 7, 5, 10, 10, //
    12, 12, 9,  9,  9, 9, 7, 5, 5,  10, //
};
inline constexpr Pattern kSolution3 = {
    2,  3,  8,  8,  8, 8, 6, 6,  6,  9, //
    2,  3,  3,  3,  1, 8, 6, 10, 9,  9, //
    2,  3,  12, 1,  1, 1, 6, 10, 10, 9, //
    2,  12, 12, 12, 1, 7, 5, 5,  10, 9, //
    2,  11, 11, 12, 7, 7, 5, 4,  10, 4, //
    11, 11, 11, 7,  7, 5, 5, 4,  4,  4, //
};

} // namespace ostrivan::testing
