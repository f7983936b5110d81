#include "solver/Completions.h"

namespace ostrivan {

namespace {

// Calls visit(index) for each completion. The candidates are the tilings holding the placed
// piece whose placement occurs in the fewest; each is then checked against the other placed
// pieces. With nothing placed every tiling is a completion.
template <typename Visit>
void ForEachCompletion(const Tilings& tilings, const Position& position, Visit visit)
{
    std::array<PlacementId, kPieceCount> wanted{};
    std::array<std::size_t, kPieceCount> placed{};
    std::size_t placedCount = 0;
    std::span<const TilingIndex> candidates;
    for (int n = 1; n <= kPieceCount; ++n) {
        const auto p = static_cast<std::size_t>(n - 1);
        if (position[p] == 0)
            continue;
        const std::optional<PlacementId> id = tilings.placements().find(n, position[p]);
        if (!id)
            return; // cells no placement of the piece covers: no tiling keeps them
        wanted[p] = *id;
        placed[placedCount++] = p;
        const std::span<const TilingIndex> holding = tilings.containing(*id);
        if (placedCount == 1 || holding.size() < candidates.size())
            candidates = holding;
    }
    if (placedCount == 0) {
        for (std::size_t i = 0; i < tilings.size(); ++i)
            visit(static_cast<TilingIndex>(i));
        return;
    }
    for (const TilingIndex i : candidates) {
        const Tiling& tiling = tilings[i];
        bool keeps = true;
        for (std::size_t k = 0; k < placedCount && keeps; ++k)
            keeps = tiling[placed[k]] == wanted[placed[k]];
        if (keeps)
            visit(i);
    }
}

} // namespace

std::vector<TilingIndex> Completions(const Tilings& tilings, const Position& position)
{
    std::vector<TilingIndex> found;
    ForEachCompletion(tilings, position, [&](TilingIndex i) { found.push_back(i); });
    return found;
}

CompletionCount CountCompletions(const Tilings& tilings, const RegisteredTilings& registered,
                                 const Position& position)
{
    CompletionCount count;
    ForEachCompletion(tilings, position, [&](TilingIndex i) {
        ++count.total;
        if (!registered.contains(i))
            ++count.unregistered;
    });
    return count;
}

} // namespace ostrivan
