#pragma once

#include "board/BoardShape.h"
#include "solver/CellMask.h"

#include <array>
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

// Every way each of the twelve pieces, in any turn or mirror, lies on the open cells of a board.
// Ids run piece by piece, and within a piece by ascending cell mask.
class PlacementTable
{
public:
    explicit PlacementTable(const BoardShape& shape = kStandardBoard);

    const BoardShape& shape() const { return m_shape; }
    std::size_t size() const { return m_placements.size(); }
    const Placement& operator[](PlacementId id) const { return m_placements[id]; }
    // Ids of piece n's placements are first(n) up to, not including, first(n + 1).
    PlacementId first(int n) const { return m_first[static_cast<std::size_t>(n - 1)]; }

    // The placement of piece n on exactly these cells, if it is one.
    std::optional<PlacementId> find(int n, CellMask cells) const;
    // The same piece on the cells the symmetry moves these to; only for a symmetry of the shape.
    PlacementId image(PlacementId id, BoardSymmetry symmetry) const
    {
        return m_images[static_cast<std::size_t>(symmetry)][id];
    }

private:
    BoardShape m_shape;
    std::vector<Placement> m_placements;
    std::array<PlacementId, 13> m_first{};
    // Masks sorted ascending share their highest cell in runs: the first id of each piece's run
    // for each highest cell 0..cells - 1, and the end of the piece's ids after them.
    std::vector<PlacementId> m_byHighest;
    // Filled for the shape's own symmetries only.
    std::array<std::vector<PlacementId>, kSymmetryKinds> m_images;
};

} // namespace ostrivan
