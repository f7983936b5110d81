#include "solver/TilingSearch.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <span>
#include <thread>

namespace ostrivan {

namespace {

// The search fills the board column by column, top to bottom: bit row + 6 x column (0-based).
// The first empty cell then always has filled cells above it and to its left, so the pieces
// that can cover it are few, and the empty front stays six cells tall instead of ten wide.
using SearchMask = std::uint64_t;

constexpr SearchMask kSearchCells = (SearchMask{1} << kCellCount) - 1;

constexpr SearchMask TopRow()
{
    SearchMask mask = 0;
    for (int column = 0; column < kColumns; ++column)
        mask |= SearchMask{1} << (kRows * column);
    return mask;
}
constexpr SearchMask kTopRow = TopRow();
constexpr SearchMask kBottomRow = kTopRow << (kRows - 1);

SearchMask ToSearch(CellMask cells)
{
    SearchMask mask = 0;
    for (int k = 0; k < kCellCount; ++k) {
        if ((cells >> k) & 1u)
            mask |= SearchMask{1} << (k / kColumns + kRows * (k % kColumns));
    }
    return mask;
}

SearchMask Neighbours(SearchMask cells)
{
    return ((cells << 1) & ~kTopRow) | ((cells >> 1) & ~kBottomRow) | (cells << kRows) |
           (cells >> kRows);
}

// popcount(cells) >= 5 without popcount, which the baseline x86-64 the game is built for only has
// as a library call.
constexpr bool HasFiveCells(SearchMask cells)
{
    for (int k = 0; k < 4; ++k)
        cells &= cells - 1;
    return cells != 0;
}

// Whether the board can no longer be filled, by two cheap signs: an empty cell with no empty
// neighbour, or an empty region of fewer than five cells at the first empty cell (the next to
// be covered). That region is grown from the cell one step at a time and seldom needs more than
// two steps to reach five cells.
bool HasSmallHole(SearchMask filled)
{
    const SearchMask empty = ~filled & kSearchCells;
    if (empty & ~Neighbours(empty))
        return true;
    SearchMask region = SearchMask{1} << std::countr_one(filled);
    for (;;) {
        if (HasFiveCells(region))
            return false;
        const SearchMask grown = (region | Neighbours(region)) & empty;
        if (grown == region)
            return true;
        region = grown;
    }
}

struct Candidate
{
    SearchMask cells = 0;
    PlacementId id = 0;
    int piece = 0;
};

// The placements by the first cell they cover in search order (the only ones that can cover the
// first empty cell without leaving a hole before it), and among those by which cells of a small
// window after it are filled, so that most placements that would overlap the filled cells are
// never looked at.
class SearchTable
{
public:
    explicit SearchTable(const PlacementTable& placements)
    {
        std::array<std::vector<Candidate>, kCellCount> byAnchor;
        for (PlacementId id = 0; id < placements.size(); ++id) {
            const SearchMask cells = ToSearch(placements[id].cells);
            byAnchor[static_cast<std::size_t>(std::countr_zero(cells))].push_back(
                {cells, id, placements[id].piece});
        }
        m_offsets.reserve(kCellCount * kKeys + 1);
        for (int cell = 0; cell < kCellCount; ++cell) {
            for (unsigned key = 0; key < kKeys; ++key) {
                m_offsets.push_back(static_cast<std::uint32_t>(m_candidates.size()));
                const SearchMask filled = WindowCells(cell, key);
                for (const Candidate& c : byAnchor[static_cast<std::size_t>(cell)]) {
                    if ((c.cells & filled) == 0)
                        m_candidates.push_back(c);
                }
            }
        }
        m_offsets.push_back(static_cast<std::uint32_t>(m_candidates.size()));
    }

    std::span<const Candidate> at(int cell, SearchMask filled) const
    {
        const std::size_t list = static_cast<std::size_t>(cell) * kKeys + Key(cell, filled);
        return {m_candidates.data() + m_offsets[list], m_candidates.data() + m_offsets[list + 1]};
    }

private:
    // Below, two below, and the three cells of the next column around the same row, and two
    // columns on: the cells a piece at the first empty cell most often needs.
    static constexpr std::array<int, 6> kWindow = {1, 2, kRows - 1, kRows, kRows + 1, 2 * kRows};
    static constexpr unsigned kKeys = 1u << kWindow.size();

    // The window's cells as bits 0 to 5; cells past the board count as filled, since no
    // placement covers them. Shifts instead of a loop: this runs at every node of the search.
    static unsigned Key(int cell, SearchMask filled)
    {
        const SearchMask after = (filled >> (cell + 1)) | (~SearchMask{0} << (63 - cell));
        static_assert(kWindow == std::array<int, 6>{1, 2, 5, 6, 7, 12});
        return static_cast<unsigned>((after & 0x3) | ((after >> 2) & 0x1C) | ((after >> 6) & 0x20));
    }
    static SearchMask WindowCells(int cell, unsigned key)
    {
        SearchMask cells = 0;
        for (std::size_t i = 0; i < kWindow.size(); ++i) {
            const int at = cell + kWindow[i];
            if (((key >> i) & 1u) && at < kCellCount)
                cells |= SearchMask{1} << at;
        }
        return cells;
    }

    std::vector<std::uint32_t> m_offsets;
    std::vector<Candidate> m_candidates;
};

constexpr unsigned kAllPieces = (1u << kPieceCount) - 1;

void Search(const SearchTable& table, SearchMask filled, unsigned used, Tiling& tiling,
            std::vector<Tiling>& found)
{
    if (used == kAllPieces) {
        found.push_back(tiling);
        return;
    }
    for (const Candidate& candidate : table.at(std::countr_one(filled), filled)) {
        const unsigned bit = 1u << (candidate.piece - 1);
        if ((used & bit) || (candidate.cells & filled))
            continue;
        const SearchMask next = filled | candidate.cells;
        if (used + bit != kAllPieces && HasSmallHole(next))
            continue;
        tiling[static_cast<std::size_t>(candidate.piece - 1)] = candidate.id;
        Search(table, next, used | bit, tiling, found);
    }
}

// One unit of work: the cross on one of its canonical places, and the piece that covers the
// first cell left empty by it.
struct Task
{
    PlacementId cross = 0;
    Candidate first;
};

// The cross (piece 1) looks the same in every turn and mirror, and no place of it is its own
// image under a symmetry of the board (its centre would have to be the board's centre, which is
// no cell). So each class of four symmetric tilings has exactly one member in which the cross
// lies on the lowest-numbered place of its class: only those are searched.
bool IsCanonicalCross(const PlacementTable& placements, PlacementId id)
{
    return std::all_of(std::begin(kBoardSymmetries), std::end(kBoardSymmetries),
                       [&](BoardSymmetry s) { return id < placements.image(id, s); });
}

std::vector<Task> Tasks(const PlacementTable& placements, const SearchTable& table)
{
    std::vector<Task> tasks;
    for (PlacementId cross = placements.first(1); cross < placements.first(2); ++cross) {
        if (!IsCanonicalCross(placements, cross))
            continue;
        const SearchMask filled = ~kSearchCells | ToSearch(placements[cross].cells);
        for (const Candidate& candidate : table.at(std::countr_one(filled), filled)) {
            if (candidate.piece != 1 && !(candidate.cells & filled))
                tasks.push_back({cross, candidate});
        }
    }
    return tasks;
}

std::vector<Tiling> RunTask(const PlacementTable& placements, const SearchTable& table,
                            const Task& task)
{
    std::vector<Tiling> found;
    Tiling tiling{};
    tiling[0] = task.cross;
    tiling[static_cast<std::size_t>(task.first.piece - 1)] = task.first.id;
    const SearchMask filled =
        ~kSearchCells | ToSearch(placements[task.cross].cells) | task.first.cells;
    if (!HasSmallHole(filled))
        Search(table, filled, 1u | (1u << (task.first.piece - 1)), tiling, found);
    return found;
}

} // namespace

std::optional<std::vector<Tiling>> EnumerateTilings(const PlacementTable& placements,
                                                    unsigned threads, std::stop_token stop)
{
    const SearchTable table(placements);
    const std::vector<Task> tasks = Tasks(placements, table);
    // Each task's tilings go to its own slot, so the threads share nothing but the counter.
    std::vector<std::vector<Tiling>> results(tasks.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (;;) {
            if (stop.stop_requested())
                return;
            const std::size_t i = next.fetch_add(1, std::memory_order_relaxed);
            if (i >= tasks.size())
                return;
            results[i] = RunTask(placements, table, tasks[i]);
        }
    };
    {
        std::vector<std::jthread> helpers;
        const std::size_t count = std::min<std::size_t>(std::max(threads, 1u), tasks.size());
        for (std::size_t t = 1; t < count; ++t)
            helpers.emplace_back(work);
        work();
    }
    if (stop.stop_requested())
        return std::nullopt;

    std::vector<Tiling> tilings;
    for (const std::vector<Tiling>& found : results) {
        for (const Tiling& canonical : found) {
            tilings.push_back(canonical);
            for (const BoardSymmetry symmetry : kBoardSymmetries) {
                Tiling image{};
                for (std::size_t p = 0; p < image.size(); ++p)
                    image[p] = placements.image(canonical[p], symmetry);
                tilings.push_back(image);
            }
        }
    }
    return tilings;
}

std::optional<Tilings> MakeTilings(unsigned threads, std::stop_token stop)
{
    PlacementTable placements;
    std::optional<std::vector<Tiling>> tilings = EnumerateTilings(placements, threads, stop);
    if (!tilings)
        return std::nullopt;
    return Tilings(std::move(placements), std::move(*tilings));
}

} // namespace ostrivan
