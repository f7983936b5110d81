#include "problems/Problem.h"

#include <bit>
#include <vector>

namespace ostrivan {

namespace {

// Tilings tried before giving up. Every level finds one within the first few on this board;
// the bound only keeps a board without such tilings from looping.
constexpr int kTilingDraws = 4096;

// Whether the kept pieces of tiling t have no completion other than t: the candidates are the
// tilings that hold the kept piece whose placement occurs in the fewest.
bool OnlyFinish(const Tilings& tilings, TilingIndex t, PieceSet kept)
{
    const Tiling& source = tilings[t];
    std::span<const TilingIndex> candidates;
    for (int n = 1; n <= kPieceCount; ++n) {
        if ((kept & PieceBit(n)) == 0)
            continue;
        const std::span<const TilingIndex> holding =
            tilings.containing(source[static_cast<std::size_t>(n - 1)]);
        if (candidates.empty() || holding.size() < candidates.size())
            candidates = holding;
    }
    for (const TilingIndex i : candidates) {
        if (i == t)
            continue;
        bool keeps = true;
        for (std::size_t p = 0; p < source.size() && keeps; ++p)
            keeps = (kept & PieceBit(static_cast<int>(p) + 1)) == 0 || tilings[i][p] == source[p];
        if (keeps)
            return false;
    }
    return true;
}

} // namespace

std::uint32_t DrawBelow(std::mt19937& random, std::uint32_t bound)
{
    // Rejecting the top partial run keeps every value equally likely.
    const std::uint32_t limit = static_cast<std::uint32_t>(-bound) % bound;
    for (;;) {
        const auto v = static_cast<std::uint32_t>(random());
        if (v >= limit)
            return v % bound;
    }
}

std::optional<Problem> MakeProblem(const Tilings& tilings, int loose, std::mt19937& random)
{
    if (loose < 1 || loose >= kPieceCount || tilings.size() == 0)
        return std::nullopt;
    std::vector<PieceSet> ways;
    for (unsigned set = 0; set <= kAllPieces; ++set) {
        if (std::popcount(set) == kPieceCount - loose)
            ways.push_back(static_cast<PieceSet>(set));
    }
    for (int draw = 0; draw < kTilingDraws; ++draw) {
        const auto t =
            static_cast<TilingIndex>(DrawBelow(random, static_cast<std::uint32_t>(tilings.size())));
        // A shuffle of our own for the same reason as DrawBelow: std::shuffle's use of the
        // generator is the library's choice.
        for (std::size_t i = ways.size() - 1; i > 0; --i) {
            const std::size_t j = DrawBelow(random, static_cast<std::uint32_t>(i + 1));
            std::swap(ways[i], ways[j]);
        }
        for (const PieceSet kept : ways) {
            if (!OnlyFinish(tilings, t, kept))
                continue;
            Problem problem;
            problem.finish = t;
            problem.loose = static_cast<PieceSet>(kAllPieces & ~kept);
            for (int n = 1; n <= kPieceCount; ++n) {
                const auto p = static_cast<std::size_t>(n - 1);
                if (kept & PieceBit(n))
                    problem.laid[p] = tilings.placements()[tilings[t][p]].cells;
            }
            return problem;
        }
    }
    return std::nullopt;
}

} // namespace ostrivan
