#pragma once

#include "pieces/PieceInfo.h"
#include "solver/Completions.h"
#include "support/StandardBoard.h"

#include <array>
#include <bit>
#include <set>
#include <vector>

namespace ostrivan::test {

// Every cell set piece n covers on the board, made from its starting shape by turning and
// mirroring and sliding, without the solver's placement table.
inline std::vector<CellMask> PlacementsOf(int n)
{
    std::set<CellMask> found;
    PieceShape shape = kPieceCatalogue[static_cast<std::size_t>(n - 1)];
    for (int k = 0; k < 8; ++k) {
        for (int row = 1; row + shape.height - 1 <= kRows; ++row) {
            for (int column = 1; column + shape.width - 1 <= kColumns; ++column) {
                CellMask mask = 0;
                for (const CellPos& c : shape.cells)
                    mask |= CellBit(column + c.x - 1, row + c.y - 1);
                found.insert(mask);
            }
        }
        shape = k == 3 ? shape.mirrored() : shape.rotatedLeft();
    }
    return {found.begin(), found.end()};
}

// Fills the free cells of a position with the loose pieces by a plain search (the first free
// cell, every loose piece that can cover it) and counts the ways, stopping past `enough`. The
// ways found go to `ways`, each as the cells of every piece.
class LooseSearch
{
public:
    explicit LooseSearch(const Position& position) : m_position(position)
    {
        for (int n = 1; n <= kPieceCount; ++n) {
            const auto p = static_cast<std::size_t>(n - 1);
            m_free &= ~position[p];
            if (position[p] == 0)
                m_placements[p] = PlacementsOf(n);
        }
    }

    int count(int enough, std::vector<Position>* ways = nullptr)
    {
        m_enough = enough;
        m_ways = ways;
        m_found = 0;
        m_current = m_position;
        search(m_free);
        return m_found;
    }

private:
    void search(CellMask free)
    {
        if (m_found > m_enough)
            return;
        if (free == 0) {
            ++m_found;
            if (m_ways)
                m_ways->push_back(m_current);
            return;
        }
        const CellMask first = free & (~free + 1);
        for (std::size_t p = 0; p < m_placements.size(); ++p) {
            if (m_current[p] != 0)
                continue;
            for (const CellMask mask : m_placements[p]) {
                if ((mask & first) == 0 || (mask & ~free) != 0)
                    continue;
                m_current[p] = mask;
                search(free & ~mask);
                m_current[p] = 0;
            }
        }
    }

    Position m_position;
    Position m_current{};
    CellMask m_free = kAllCells;
    std::array<std::vector<CellMask>, kPieceCount> m_placements{};
    int m_enough = 0;
    int m_found = 0;
    std::vector<Position>* m_ways = nullptr;
};

} // namespace ostrivan::test
