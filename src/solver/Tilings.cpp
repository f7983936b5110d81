#include "solver/Tilings.h"

#include <algorithm>
#include <bit>

namespace ostrivan {

namespace {

// Ascending, by a radix sort: one stable counting pass by each piece's placement, the last
// piece's first. A comparison sort took four times the instructions, and sorting is the largest
// part of making the tilings that the search threads do not share.
std::vector<Tiling> Sorted(std::vector<Tiling> tilings, const PlacementTable& placements)
{
    std::vector<Tiling> moved(tilings.size());
    std::vector<std::uint32_t> start;
    for (int n = kPieceCount; n >= 1; --n) {
        // Piece n's ids run from first(n) on.
        const PlacementId first = placements.first(n);
        start.assign(std::size_t{placements.first(n + 1)} - first + 1u, 0);
        const auto p = static_cast<std::size_t>(n - 1);
        for (const Tiling& tiling : tilings)
            ++start[tiling[p] - first + 1u];
        for (std::size_t k = 1; k < start.size(); ++k)
            start[k] += start[k - 1];
        for (const Tiling& tiling : tilings)
            moved[start[tiling[p] - first]++] = tiling;
        tilings.swap(moved);
    }
    return tilings;
}

} // namespace

Tilings::Tilings(PlacementTable placements, std::vector<Tiling> tilings)
    : m_placements(std::move(placements)), m_tilings(Sorted(std::move(tilings), m_placements))
{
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

namespace {

template <typename Bytes>
void Paint(const PlacementTable& placements, const Tiling& tiling, Bytes& bytes)
{
    for (const PlacementId id : tiling) {
        const Placement& placement = placements[id];
        for (CellMask rest = placement.cells; rest != 0; rest &= rest - 1)
            bytes[static_cast<std::size_t>(std::countr_zero(rest))] =
                static_cast<std::uint8_t>(placement.piece);
    }
}

} // namespace

std::vector<std::uint8_t> Tilings::cells(std::size_t i) const
{
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(shape().cellCount()), 0);
    Paint(m_placements, m_tilings[i], bytes);
    return bytes;
}

Pattern Tilings::pattern(std::size_t i) const
{
    Pattern pattern(shape());
    Paint(m_placements, m_tilings[i], pattern);
    return pattern;
}

std::optional<TilingIndex> Tilings::find(std::span<const std::uint8_t> bytes) const
{
    if (bytes.size() != static_cast<std::size_t>(shape().cellCount()))
        return std::nullopt;
    // cells[0] collects the empty bytes, which must be exactly the blocked cells; a piece on a
    // blocked cell is refused below, since no placement covers one. Checking each byte against
    // the blocked cells instead made reading a long history measurably slower.
    std::array<CellMask, kPieceCount + 1> cells{};
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        const std::uint8_t v = bytes[k];
        if (v > kPieceCount)
            return std::nullopt;
        cells[v] |= CellMask{1} << k;
    }
    if (cells[0] != shape().blocked())
        return std::nullopt;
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
