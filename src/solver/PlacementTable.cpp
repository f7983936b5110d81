#include "solver/PlacementTable.h"

#include "pieces/PieceInfo.h"

#include <algorithm>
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

// Piece n's placements on the shape's open cells, ascending and each once (a symmetric piece
// gives the same cells in several orientations).
std::vector<CellMask> PlacesOf(const BoardShape& board, int n)
{
    std::vector<CellMask> masks;
    for (const PieceShape& shape : Orientations(kPieceCatalogue[static_cast<std::size_t>(n - 1)])) {
        for (int row = 1; row + shape.height - 1 <= board.rows(); ++row) {
            for (int column = 1; column + shape.width - 1 <= board.columns(); ++column) {
                CellMask mask = 0;
                for (const CellPos& c : shape.cells)
                    mask |= board.bit(column + c.x - 1, row + c.y - 1);
                if ((mask & board.blocked()) == 0)
                    masks.push_back(mask);
            }
        }
    }
    std::sort(masks.begin(), masks.end());
    masks.erase(std::unique(masks.begin(), masks.end()), masks.end());
    return masks;
}

} // namespace

PlacementTable::PlacementTable(const BoardShape& shape) : m_shape(shape)
{
    if (!shape.isValid()) {
        m_first.fill(0);
        return;
    }
    std::array<std::vector<CellMask>, kPieceCount> places;
    std::size_t total = 0;
    for (int n = 1; n <= kPieceCount; ++n) {
        places[static_cast<std::size_t>(n - 1)] = PlacesOf(shape, n);
        total += places[static_cast<std::size_t>(n - 1)].size();
    }
    // The table lives as long as the tilings: no spare capacity.
    m_placements.reserve(total);
    for (int n = 1; n <= kPieceCount; ++n) {
        m_first[static_cast<std::size_t>(n - 1)] = static_cast<PlacementId>(m_placements.size());
        for (const CellMask mask : places[static_cast<std::size_t>(n - 1)])
            m_placements.push_back({n, mask});
    }
    m_first[kPieceCount] = static_cast<PlacementId>(m_placements.size());

    const int cells = shape.cellCount();
    m_byHighest.reserve(static_cast<std::size_t>(kPieceCount * (cells + 1)));
    for (int n = 1; n <= kPieceCount; ++n) {
        PlacementId id = first(n);
        for (int highest = 0; highest <= cells; ++highest) {
            while (id < first(n + 1) &&
                   static_cast<int>(std::bit_width(m_placements[id].cells)) <= highest)
                ++id;
            // Entry h: the first id whose highest cell is h or more.
            m_byHighest.push_back(id);
        }
    }

    for (const BoardSymmetry symmetry : shape.symmetries()) {
        // Where each cell goes, looked up for the five cells of each placement: mapping every
        // cell of the board for each placement was most of the table's making.
        std::array<int, kMaxShapeCells> to{};
        for (int k = 0; k < cells; ++k)
            to[static_cast<std::size_t>(k)] = shape.map(symmetry, k);
        std::vector<PlacementId>& images = m_images[static_cast<std::size_t>(symmetry)];
        images.reserve(m_placements.size());
        for (const Placement& placement : m_placements) {
            CellMask image = 0;
            for (CellMask rest = placement.cells; rest != 0; rest &= rest - 1)
                image |= CellMask{1} << to[static_cast<std::size_t>(std::countr_zero(rest))];
            // A symmetry of the board maps a fitting piece onto a fitting piece of the same
            // shape.
            images.push_back(*find(placement.piece, image));
        }
    }
}

std::optional<PlacementId> PlacementTable::find(int n, CellMask cells) const
{
    if (!IsPieceNumber(n) || cells == 0 || (cells & ~m_shape.open()) != 0 || m_placements.empty())
        return std::nullopt;
    const auto highest = static_cast<std::size_t>(std::bit_width(cells) - 1);
    const std::size_t row =
        static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(m_shape.cellCount() + 1);
    for (PlacementId id = m_byHighest[row + highest]; id < m_byHighest[row + highest + 1]; ++id) {
        if (m_placements[id].cells == cells)
            return id;
    }
    return std::nullopt;
}

} // namespace ostrivan
