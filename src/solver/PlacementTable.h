#pragma once

#include "solver/CellMask.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ostrivan {

using PlacementId = std::uint16_t;

struct Placement
{
    int piece = 0; // 1..12
    CellMask cells = 0;
};

// The three symmetries of the board other than the identity, as the history compares them.
enum class BoardSymmetry
{
    MirrorLR,
    Rotate180,
    MirrorUD
};
inline constexpr BoardSymmetry kBoardSymmetries[] = {
    BoardSymmetry::MirrorLR, BoardSymmetry::Rotate180, BoardSymmetry::MirrorUD};

// Every way each of the twelve pieces, in any turn or mirror, lies on the board. Ids run piece by
// piece, and within a piece by ascending cell mask.
class PlacementTable
{
public:
    PlacementTable();

    std::size_t size() const { return m_placements.size(); }
    const Placement& operator[](PlacementId id) const { return m_placements[id]; }
    // Ids of piece n's placements are first(n) up to, not including, first(n + 1).
    PlacementId first(int n) const { return m_first[static_cast<std::size_t>(n - 1)]; }

    // The placement of piece n on exactly these cells, if it is one.
    std::optional<PlacementId> find(int n, CellMask cells) const;
    // The same piece on the cells the symmetry moves these to.
    PlacementId image(PlacementId id, BoardSymmetry symmetry) const
    {
        return m_images[static_cast<std::size_t>(symmetry)][id];
    }

private:
    std::vector<Placement> m_placements;
    std::vector<PlacementId> m_first;
    // Masks sorted ascending share their highest cell in runs: the first id of each piece's run
    // for each highest cell 0..59, and the end of the piece's ids after them.
    std::vector<PlacementId> m_byHighest;
    std::vector<PlacementId> m_images[3];
};

} // namespace ostrivan
