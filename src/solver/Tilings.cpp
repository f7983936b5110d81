#include "solver/Tilings.h"

#include <algorithm>

namespace ostrivan {

Tilings::Tilings(PlacementTable placements, std::vector<Tiling> tilings)
    : m_placements(std::move(placements)), m_tilings(std::move(tilings))
{
    std::sort(m_tilings.begin(), m_tilings.end());
    m_offsets.assign(m_placements.size() + 1, 0);
    for (const Tiling& tiling : m_tilings) {
        for (const PlacementId id : tiling)
            ++m_offsets[id + 1u];
    }
    for (std::size_t id = 1; id < m_offsets.size(); ++id)
        m_offsets[id] += m_offsets[id - 1];
    m_members.resize(m_offsets.back());
    std::vector<std::uint32_t> next(m_offsets.begin(), m_offsets.end() - 1);
    for (std::size_t i = 0; i < m_tilings.size(); ++i) {
        for (const PlacementId id : m_tilings[i])
            m_members[next[id]++] = static_cast<TilingIndex>(i);
    }
}

Pattern Tilings::pattern(std::size_t i) const
{
    Pattern pattern{};
    for (const PlacementId id : m_tilings[i]) {
        const Placement& placement = m_placements[id];
        for (int k = 0; k < kCellCount; ++k) {
            if ((placement.cells >> k) & 1u)
                pattern[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(placement.piece);
        }
    }
    return pattern;
}

std::optional<TilingIndex> Tilings::find(const Pattern& pattern) const
{
    std::array<CellMask, kPieceCount + 1> cells{};
    for (int k = 0; k < kCellCount; ++k) {
        const std::uint8_t v = pattern[static_cast<std::size_t>(k)];
        if (!IsPieceNumber(v))
            return std::nullopt;
        cells[v] |= CellMask{1} << k;
    }
    Tiling wanted{};
    std::span<const TilingIndex> candidates;
    for (int n = 1; n <= kPieceCount; ++n) {
        const std::optional<PlacementId> id =
            m_placements.find(n, cells[static_cast<std::size_t>(n)]);
        if (!id)
            return std::nullopt;
        wanted[static_cast<std::size_t>(n - 1)] = *id;
        if (n == 1 || containing(*id).size() < candidates.size())
            candidates = containing(*id);
    }
    const auto it = std::find_if(candidates.begin(), candidates.end(),
                                 [&](TilingIndex i) { return m_tilings[i] == wanted; });
    if (it == candidates.end())
        return std::nullopt;
    return *it;
}

} // namespace ostrivan
