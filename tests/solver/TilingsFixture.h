#pragma once

#include "solver/Completions.h"
#include "solver/TilingSearch.h"

#include <algorithm>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace ostrivan::test {

// The tilings, made once for all tests of a binary: they never change.
inline const Tilings& AllTilings()
{
    static const std::unique_ptr<const Tilings> s_tilings = [] {
        return std::make_unique<const Tilings>(*MakeTilings(SearchThreads()));
    }();
    return *s_tilings;
}

// The position that keeps the given pieces of a tiling and leaves the others loose.
inline Position Keeping(const Tilings& tilings, std::size_t tiling, const std::vector<int>& kept)
{
    Position position{};
    for (const int n : kept) {
        const auto p = static_cast<std::size_t>(n - 1);
        position[p] = tilings.placements()[tilings[tiling][p]].cells;
    }
    return position;
}

// k distinct piece numbers, drawn at random.
inline std::vector<int> RandomPieces(std::mt19937& random, int k)
{
    std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    std::shuffle(all.begin(), all.end(), random);
    all.resize(static_cast<std::size_t>(k));
    return all;
}

} // namespace ostrivan::test
