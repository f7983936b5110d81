#pragma once

#include "history/Pattern.h"

#include <cstdint>

namespace ostrivan::test {

// A tiling of the 10 x 6 board by twelve five-cell shapes, each number on exactly five connected
// cells. Its numbers are not this game's pieces (tests/pieces/GameFixture.h has a solution that
// is): the files and symmetries only ever see numbers, which is all these tests need.
inline Pattern Solution()
{
    return Pattern{
        1,  2,  2, 2, 2, 2,  3,  8,  8,  8,  //
        1,  1,  1, 3, 3, 3,  3,  12, 12, 8,  //
        11, 1,  4, 4, 4, 7,  7,  7,  12, 8,  //
        11, 4,  4, 9, 6, 7,  10, 7,  12, 12, //
        11, 11, 9, 9, 6, 10, 10, 10, 5,  5,  //
        11, 9,  9, 6, 6, 6,  10, 5,  5,  5,  //
    };
}

// The same solution with its pieces renumbered by n -> (n + shift - 1) mod 12 + 1: another
// complete pattern that matches none of the first one's four forms (for shift 1 to 11).
inline Pattern Renumbered(const Pattern& p, int shift)
{
    Pattern out = p;
    for (auto& v : out) {
        v = static_cast<std::uint8_t>((v + shift - 1) % 12 + 1);
    }
    return out;
}

} // namespace ostrivan::test
