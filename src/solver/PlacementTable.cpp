#include "solver/PlacementTable.h"

#include "history/Pattern.h"
#include "pieces/PieceInfo.h"

#include <algorithm>
#include <array>
#include <bit>

namespace ostrivan {

namespace {

struct Cell
{
    int x = 0;
    int y = 0;
};
using Shape = std::array<Cell, 5>;

Shape Normalised(Shape shape)
{
    int minX = shape[0].x;
    int minY = shape[0].y;
    for (const Cell& c : shape) {
        minX = std::min(minX, c.x);
        minY = std::min(minY, c.y);
    }
    for (Cell& c : shape) {
        c.x -= minX;
        c.y -= minY;
    }
    return shape;
}

// The eight turns and mirrors of a shape, 0-based and normalised; symmetric shapes repeat.
std::array<Shape, 8> Orientations(const CatalogueShape& catalogue)
{
    Shape shape{};
    for (std::size_t k = 0; k < shape.size(); ++k)
        shape[k] = {catalogue.cells[k].x, catalogue.cells[k].y};
    std::array<Shape, 8> all{};
    for (std::size_t mirror = 0; mirror < 2; ++mirror) {
        Shape turned = shape;
        if (mirror == 1) {
            for (Cell& c : turned)
                c.x = -c.x;
        }
        for (std::size_t turn = 0; turn < 4; ++turn) {
            all[4 * mirror + turn] = Normalised(turned);
            for (Cell& c : turned)
                c = {c.y, -c.x};
        }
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
        for (const Shape& shape : Orientations(kPieceCatalogue[static_cast<std::size_t>(n - 1)])) {
            int width = 0;
            int height = 0;
            for (const Cell& c : shape) {
                width = std::max(width, c.x + 1);
                height = std::max(height, c.y + 1);
            }
            for (int row = 1; row + height - 1 <= kRows; ++row) {
                for (int column = 1; column + width - 1 <= kColumns; ++column) {
                    CellMask mask = 0;
                    for (const Cell& c : shape)
                        mask |= CellBit(column + c.x, row + c.y);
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
