#pragma once

#include "history/Pattern.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>

namespace ostrivan::fuzz {

// Whether registration could have written these 60 bytes: twelve pieces of five edge-joined
// cells each. Worked out by joining neighbours (not the reader's own flood fill), so the two
// answers check each other.
inline bool CouldBeRegistered(const std::uint8_t* bytes)
{
    std::array<int, 13> cells{};
    for (std::size_t k = 0; k < 60; ++k) {
        if (bytes[k] < 1 || bytes[k] > 12) {
            return false;
        }
        ++cells[bytes[k]];
    }
    for (int n = 1; n <= 12; ++n) {
        if (cells[static_cast<std::size_t>(n)] != 5) {
            return false;
        }
    }
    std::array<std::size_t, 60> parent{};
    std::iota(parent.begin(), parent.end(), std::size_t{0});
    const auto root = [&parent](std::size_t k) {
        while (parent[k] != k) {
            k = parent[k] = parent[parent[k]];
        }
        return k;
    };
    for (std::size_t k = 0; k < 60; ++k) {
        if (k % 10 != 9 && bytes[k] == bytes[k + 1]) {
            parent[root(k)] = root(k + 1);
        }
        if (k < 50 && bytes[k] == bytes[k + 10]) {
            parent[root(k)] = root(k + 10);
        }
    }
    // Five cells of one number in one group for each of the twelve numbers: twelve groups.
    int groups = 0;
    for (std::size_t k = 0; k < 60; ++k) {
        groups += root(k) == k ? 1 : 0;
    }
    return groups == 12;
}

} // namespace ostrivan::fuzz
