/*
 * Picks a loose piece and its cells by comparing the completions of a position. After narrowing
 * the list, it counts how many different placements each loose piece has there, and takes the
 * piece with the fewest.
 */
#include "solver/Hint.h"

#include <algorithm>
#include <limits>

namespace ostrivan {

std::optional<Hint> ChooseHint(const Tilings& tilings, const RegisteredTilings& registered,
                               const Position& position)
{
    std::vector<TilingIndex> chosen = Completions(tilings, position);
    const auto unregistered = [&](TilingIndex i) { return !registered.contains(i); };
    // Without this test, a list of registered tilings alone would be emptied and give no hint.
    if (std::any_of(chosen.begin(), chosen.end(), unregistered)) {
        std::erase_if(chosen, [&](TilingIndex i) { return !unregistered(i); });
    }
    if (chosen.empty())
        return std::nullopt;

    // Distinct placements of each loose piece over the chosen completions. Placements belong to
    // one piece each, so one seen-mark per placement serves all pieces.
    std::vector<bool> seen(tilings.placements().size(), false);
    // Each loose piece ends with at least 1, as chosen is not empty.
    std::array<int, kPieceCount> distinct{};
    for (const TilingIndex i : chosen) {
        for (std::size_t p = 0; p < distinct.size(); ++p) {
            const PlacementId id = tilings[i][p];
            if (position[p] == 0 && !seen[id]) {
                seen[id] = true;
                ++distinct[p];
            }
        }
    }
    int best = 0;
    int fewest = std::numeric_limits<int>::max();
    for (std::size_t p = 0; p < distinct.size(); ++p) {
        // Strictly less keeps the earlier piece on a tie: counts 3, 1, 1 for pieces 2, 5, 7 give
        // 5.
        if (position[p] == 0 && distinct[p] < fewest) {
            fewest = distinct[p];
            best = static_cast<int>(p) + 1;
        }
    }
    // Still 0 only when every piece is placed.
    if (best == 0)
        return std::nullopt;
    const TilingIndex first = chosen.front();
    const PlacementId id = tilings[first][static_cast<std::size_t>(best - 1)];
    return Hint{best, tilings.placements()[id].cells, first};
}

} // namespace ostrivan
