#include "solver/PlacementTable.h"

#include "history/Pattern.h"
#include "pieces/PieceInfo.h"

#include <algorithm>
#include <array>
#include <bit>

namespace ostrivan {

namespace {

// The eight turns and mirrors of a shape; symmetric shapes repeat.
std::array<PieceShape, 8> Orientations(const PieceShape& shape)
{
    std::array<PieceShape, 8> all{};
    PieceShape turned = shape;
    for (std::size_t k = 0; k < all.size(); ++k) {
        if (k == 4)
            turned = shape.mirrored();
        all[k] = turned;
        turned = turned.rotatedLeft();
    }
    return all;
}

Pattern PatternOf(const Placement& placement)
{
    Pattern pattern{};
    for (int k = 0; k < kCellCount; ++k) {
        if ((placement.cells >> k) & 1u)
            pattern[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(placement.piece);
    }
    return pattern;
}

Pattern Transformed(const Pattern& pattern, BoardSymmetry symmetry)
{
    switch (symmetry) {
    case BoardSymmetry::MirrorLR:
        return PatternMirrorLR(pattern);
    case BoardSymmetry::Rotate180:
        return PatternRotate180(pattern);
    case BoardSymmetry::MirrorUD:
        return PatternMirrorUD(pattern);
    }
    return pattern;
}

} // namespace

PlacementTable::PlacementTable()
{
    for (int n = 1; n <= kPieceCount; ++n) {
        m_first.push_back(static_cast<PlacementId>(m_placements.size()));
        std::vector<CellMask> masks;
        for (const PieceShape& shape :
             Orientations(kPieceCatalogue[static_cast<std::size_t>(n - 1)])) {
            for (int row = 1; row + shape.height - 1 <= kRows; ++row) {
                for (int column = 1; column + shape.width - 1 <= kColumns; ++column) {
                    CellMask mask = 0;
                    for (const CellPos& c : shape.cells)
                        mask |= CellBit(column + c.x - 1, row + c.y - 1);
                    masks.push_back(mask);
                }
            }
        }
        // A symmetric shape gives the same cells in several orientations: keep them once.
        std::sort(masks.begin(), masks.end());
        masks.erase(std::unique(masks.begin(), masks.end()), masks.end());
        for (const CellMask mask : masks)
            m_placements.push_back({n, mask});
    }
    m_first.push_back(static_cast<PlacementId>(m_placements.size()));

    for (int n = 1; n <= kPieceCount; ++n) {
        PlacementId id = first(n);
        for (int highest = 0; highest <= kCellCount; ++highest) {
            while (id < first(n + 1) &&
                   static_cast<int>(std::bit_width(m_placements[id].cells)) <= highest)
                ++id;
            // Entry h: the first id whose highest cell is h or more.
            m_byHighest.push_back(id);
        }
    }

    for (const BoardSymmetry symmetry : kBoardSymmetries) {
        std::vector<PlacementId>& images = m_images[static_cast<std::size_t>(symmetry)];
        images.reserve(m_placements.size());
        for (const Placement& placement : m_placements) {
            const Pattern image = Transformed(PatternOf(placement), symmetry);
            const CellMask cells = CellsHolding(image, placement.piece);
            // The board's symmetries map a fitting piece onto a fitting piece of the same shape.
            images.push_back(*find(placement.piece, cells));
        }
    }
}

std::optional<PlacementId> PlacementTable::find(int n, CellMask cells) const
{
    if (!IsPieceNumber(n) || cells == 0 || (cells & ~kAllCells) != 0)
        return std::nullopt;
    const auto highest = static_cast<std::size_t>(std::bit_width(cells) - 1);
    const std::size_t row = static_cast<std::size_t>(n - 1) * (kCellCount + 1);
    for (PlacementId id = m_byHighest[row + highest]; id < m_byHighest[row + highest + 1]; ++id) {
        if (m_placements[id].cells == cells)
            return id;
    }
    return std::nullopt;
}

} // namespace ostrivan
