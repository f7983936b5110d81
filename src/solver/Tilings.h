#pragma once

#include "history/Pattern.h"
#include "pieces/PieceInfo.h"
#include "solver/PlacementTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ostrivan {

// One tiling of the board: the placement of each piece, index n - 1.
using Tiling = std::array<PlacementId, kPieceCount>;
using TilingIndex = std::uint16_t;

// Every tiling of a board, in ascending order of their placements, indexed by placement so a
// position's completions are found without a scan of them all. Immutable once made, so one may
// be shared between threads.
class Tilings
{
public:
    // Each tiling's entry n - 1 is one of piece n's placements in the table, as the search
    // makes them.
    Tilings(PlacementTable placements, std::vector<Tiling> tilings);

    std::size_t size() const { return m_tilings.size(); }
    const Tiling& operator[](std::size_t i) const { return m_tilings[i]; }
    const PlacementTable& placements() const { return m_placements; }

    // The tilings in which that placement occurs, ascending.
    std::span<const TilingIndex> containing(PlacementId id) const
    {
        return {m_members.data() + m_offsets[id], m_members.data() + m_offsets[id + 1u]};
    }

    const BoardShape& shape() const { return m_placements.shape(); }

    // The tiling's cell bytes in the board's row order: the piece number, 0 for a blocked cell.
    std::vector<std::uint8_t> cells(std::size_t i) const;
    // The same as a pattern of the tilings' board.
    Pattern pattern(std::size_t i) const;
    // The tiling these cell bytes show (one a cell, as cells() gives them, numbered as the
    // game's pieces); nothing for any other bytes.
    std::optional<TilingIndex> find(std::span<const std::uint8_t> cells) const;

private:
    PlacementTable m_placements;
    std::vector<Tiling> m_tilings;
    std::vector<std::uint32_t> m_offsets;
    std::vector<TilingIndex> m_members;
};

} // namespace ostrivan
