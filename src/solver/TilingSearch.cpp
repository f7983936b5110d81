#include "solver/TilingSearch.h"

#include <algorithm>
#include <atomic>
#include <bit>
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
        if (std::popcount(region) >= 5)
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
};

// The placements of each piece by the first cell they cover in search order: the only ones that
// can cover the first empty cell without leaving a hole before it.
class SearchTable
{
public:
    explicit SearchTable(const PlacementTable& placements)
    {
        for (PlacementId id = 0; id < placements.size(); ++id) {
            const SearchMask cells = ToSearch(placements[id].cells);
            const auto anchor = static_cast<std::size_t>(std::countr_zero(cells));
            m_byAnchor[anchor][static_cast<std::size_t>(placements[id].piece - 1)].push_back(
                {cells, id});
        }
    }
    const std::vector<Candidate>& at(int cell, int piece) const
    {
        return m_byAnchor[static_cast<std::size_t>(cell)][static_cast<std::size_t>(piece - 1)];
    }

private:
    std::array<std::array<std::vector<Candidate>, kPieceCount>, kCellCount> m_byAnchor;
};

constexpr unsigned kAllPieces = (1u << kPieceCount) - 1;

void Search(const SearchTable& table, SearchMask filled, unsigned used, Tiling& tiling,
            std::vector<Tiling>& found)
{
    if (used == kAllPieces) {
        found.push_back(tiling);
        return;
    }
    const int cell = std::countr_one(filled);
    for (int n = 1; n <= kPieceCount; ++n) {
        const unsigned bit = 1u << (n - 1);
        if (used & bit)
            continue;
        for (const Candidate& candidate : table.at(cell, n)) {
            if (candidate.cells & filled)
                continue;
            const SearchMask next = filled | candidate.cells;
            if (used + bit != kAllPieces && HasSmallHole(next))
                continue;
            tiling[static_cast<std::size_t>(n - 1)] = candidate.id;
            Search(table, next, used | bit, tiling, found);
        }
    }
}

// One unit of work: the cross on one of its canonical places, and the piece that covers the
// first cell left empty by it.
struct Task
{
    PlacementId cross = 0;
    int piece = 0;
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
        const int cell = std::countr_one(filled);
        for (int n = 2; n <= kPieceCount; ++n) {
            for (const Candidate& candidate : table.at(cell, n)) {
                if (!(candidate.cells & filled))
                    tasks.push_back({cross, n, candidate});
            }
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
    tiling[static_cast<std::size_t>(task.piece - 1)] = task.first.id;
    const SearchMask filled =
        ~kSearchCells | ToSearch(placements[task.cross].cells) | task.first.cells;
    if (!HasSmallHole(filled))
        Search(table, filled, 1u | (1u << (task.piece - 1)), tiling, found);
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
