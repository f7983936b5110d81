#include "problems/DeadPosition.h"

#include <array>
#include <bit>
#include <vector>

namespace ostrivan {

namespace {

// Whether set a comes before set b read as lists of piece numbers: the lowest piece in one of
// them only is in a.
bool LowerNumbers(unsigned a, unsigned b)
{
    const unsigned differ = a ^ b;
    return (a & differ & (~differ + 1)) != 0;
}

} // namespace

std::optional<Removal> FewestToRemove(const Tilings& tilings, const Position& position,
                                      PieceSet kept)
{
    // A tiling completes the position without the set S exactly when every placed piece it
    // disagrees with is in S. So one pass files each tiling under its set of disagreements,
    // and a set's completions are the tilings filed under its subsets.
    std::vector<int> filed(std::size_t{kAllPieces} + 1, 0);
    for (std::size_t i = 0; i < tilings.size(); ++i) {
        PieceSet disagree = 0;
        for (std::size_t p = 0; p < position.size(); ++p) {
            if (position[p] != 0 && tilings.placements()[tilings[i][p]].cells != position[p])
                disagree |= PieceBit(static_cast<int>(p) + 1);
        }
        if (disagree == 0)
            return std::nullopt; // not dead
        if ((disagree & kept) == 0)
            ++filed[disagree];
    }
    int fewest = kPieceCount + 1;
    for (unsigned set = 1; set <= kAllPieces; ++set) {
        if (filed[set] != 0)
            fewest = std::min(fewest, std::popcount(set));
    }
    if (fewest > kPieceCount)
        return std::nullopt;

    std::optional<Removal> best;
    for (unsigned set = 1; set <= kAllPieces; ++set) {
        if (filed[set] == 0 || std::popcount(set) != fewest)
            continue;
        // Every tiling under a smaller subset would have made that subset the answer, so of a
        // set of the least size only the tilings filed under itself complete it.
        const Removal removal{static_cast<PieceSet>(set), filed[set]};
        if (!best || removal.completions > best->completions ||
            (removal.completions == best->completions && LowerNumbers(set, best->pieces)))
            best = removal;
    }
    return best;
}

} // namespace ostrivan
