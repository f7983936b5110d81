/*
 * Fills the 10 x 6 board with the twelve pieces in every possible way, by backtracking on 64-bit
 * masks. The piece catalogue is first turned into placement masks grouped by their lowest bit; the
 * search then recurses, each time covering the lowest empty cell from that cell's group. All
 * levels of the recursion share one result vector and one current tiling.
 */
#include "ReferenceSearch.h"

#include "pieces/PieceInfo.h"

#include <algorithm>
#include <bit>
#include <set>
#include <utility>

namespace ostrivan::bench {

namespace {

constexpr int kWide = 10;
constexpr int kTall = 6;
constexpr std::uint64_t kFull = (std::uint64_t{1} << (kWide * kTall)) - 1;

using Cells = std::set<std::pair<int, int>>;

// Shifts a shape so that its smallest x and y are 0: (-1,0), (0,0), (0,1) become (0,0), (1,0),
// (1,1). Equal orientations then compare equal.
Cells Normalised(const Cells& cells)
{
    int minX = kWide;
    int minY = kTall;
    for (const auto& [x, y] : cells) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
    }
    Cells out;
    for (const auto& [x, y] : cells)
        out.emplace(x - minX, y - minY);
    return out;
}

struct Place
{
    std::uint64_t cells;
    int piece;
};

// Every placement of every piece, listed under the lowest bit it covers.
std::array<std::vector<Place>, kWide * kTall> PlacesByFirstCell()
{
    std::array<std::vector<Place>, kWide * kTall> byFirst;
    for (int piece = 0; piece < 12; ++piece) {
        Cells shape;
        for (const CellPos& c : kPieceCatalogue[static_cast<std::size_t>(piece)].cells)
            shape.emplace(c.x, c.y);
        // A symmetric piece repeats itself among its eight turns and mirrors; a second copy here
        // would make the search report the same tiling twice.
        std::set<Cells> orientations;
        for (int mirror = 0; mirror < 2; ++mirror) {
            Cells turned;
            for (const auto& [x, y] : shape)
                turned.emplace(mirror ? -x : x, y);
            for (int turn = 0; turn < 4; ++turn) {
                orientations.insert(Normalised(turned));
                Cells next;
                for (const auto& [x, y] : turned)
                    next.emplace(y, -x);
                turned = next;
            }
        }
        for (const Cells& o : orientations) {
            for (int dx = 0; dx < kWide; ++dx) {
                for (int dy = 0; dy < kTall; ++dy) {
                    std::uint64_t mask = 0;
                    bool inside = true;
                    for (const auto& [x, y] : o) {
                        inside = inside && x + dx < kWide && y + dy < kTall;
                        mask |= std::uint64_t{1} << ((y + dy) + kTall * (x + dx));
                    }
                    if (inside)
                        byFirst[static_cast<std::size_t>(std::countr_zero(mask))].push_back(
                            {mask, piece});
                }
            }
        }
    }
    return byFirst;
}

// An empty cell with no empty neighbour: the one dead end the search looks for.
bool HasLoneCell(std::uint64_t filled)
{
    constexpr std::uint64_t kTopRow = 0x41041041041041ull; // bit 6 x column of each column
    const std::uint64_t empty = ~filled & kFull;
    // A step within a column must not run into the next one: bit 5 shifted left lands on bit 6, in
    // column 1, so the mask removes it.
    const std::uint64_t neighbours = ((empty << 1) & ~kTopRow) | ((empty >> 1) & ~(kTopRow << 5)) |
                                     (empty << kTall) | (empty >> kTall);
    return (empty & ~neighbours) != 0;
}

struct Searcher
{
    const std::array<std::vector<Place>, kWide * kTall>& byFirst;
    std::vector<ReferenceTiling>& found;
    ReferenceTiling current{};

    void run(std::uint64_t filled, unsigned used)
    {
        // Has to come before the lookup: on a full board countr_one() gives 60, one past the last
        // list.
        if (filled == kFull) {
            found.push_back(current);
            return;
        }
        // All lower cells are filled, so whatever fits over this cell has it as its lowest bit,
        // and this one list holds every candidate.
        for (const Place& place : byFirst[static_cast<std::size_t>(std::countr_one(filled))]) {
            if ((used >> place.piece) & 1u || (place.cells & filled) != 0)
                continue;
            if (HasLoneCell(filled | place.cells))
                continue;
            // Needs no clearing on the way back: a full board uses all twelve pieces, so each
            // entry has been overwritten by then.
            current[static_cast<std::size_t>(place.piece)] = place.cells;
            run(filled | place.cells, used | (1u << place.piece));
        }
    }
};

} // namespace

std::vector<ReferenceTiling> ReferenceTilings()
{
    const auto byFirst = PlacesByFirstCell();
    std::vector<ReferenceTiling> found;
    Searcher{byFirst, found}.run(0, 0);
    return found;
}

} // namespace ostrivan::bench
