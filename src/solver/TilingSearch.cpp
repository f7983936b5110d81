#include "solver/TilingSearch.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <span>
#include <thread>

#include <sched.h>

namespace ostrivan {

namespace {

// The search fills the board along its shorter side first: on a board `height` cells tall (or
// wide), bit `across + height x along`. The first empty cell then always has filled cells before
// it in both directions, so the pieces that can cover it are few, and the empty front stays
// `height` cells long. Bits past the board are kept filled. Every board fits one word
// (`kMaxShapeCells`), and its shorter side is at most eight cells.
using SearchMask = std::uint64_t;

class SearchOrder
{
public:
    explicit SearchOrder(const BoardShape& shape)
        : m_columns(shape.columns()), m_byColumns(shape.rows() <= shape.columns()),
          m_height(std::min(shape.rows(), shape.columns()))
    {
        for (int bit = 0; bit < kMaxShapeCells; ++bit) {
            if (bit % m_height == 0)
                m_firstAcross |= SearchMask{1} << bit;
            if (bit % m_height == m_height - 1)
                m_lastAcross |= SearchMask{1} << bit;
        }
        m_closed = ~toSearch(shape.open());
    }

    int height() const { return m_height; }
    // Past the board and blocked: the cells a search starts with filled.
    SearchMask closed() const { return m_closed; }

    SearchMask toSearch(CellMask cells) const
    {
        SearchMask mask = 0;
        for (CellMask rest = cells; rest != 0; rest &= rest - 1) {
            const int k = std::countr_zero(rest);
            const int x = k % m_columns;
            const int y = k / m_columns;
            mask |= SearchMask{1} << (m_byColumns ? y + m_height * x : x + m_height * y);
        }
        return mask;
    }

    SearchMask neighbours(SearchMask cells) const
    {
        return ((cells << 1) & ~m_firstAcross) | ((cells >> 1) & ~m_lastAcross) |
               (cells << m_height) | (cells >> m_height);
    }

private:
    int m_columns;
    bool m_byColumns;
    int m_height;
    SearchMask m_firstAcross = 0;
    SearchMask m_lastAcross = 0;
    SearchMask m_closed = 0;
};

// popcount(cells) >= 5 without popcount, which the baseline x86-64 the game is built for only has
// as a library call.
constexpr bool HasFiveCells(SearchMask cells)
{
    for (int k = 0; k < 4; ++k)
        cells &= cells - 1;
    return cells != 0;
}

// Whether the board can no longer be filled, by two cheap signs: an empty cell with no empty
// neighbour, or an empty region of fewer than five cells at the first empty cell (the next to be
// covered). That region is grown from the cell one step at a time and seldom needs more than two
// steps to reach five cells. Its cells are counted only from the second step on: the cells before
// the first empty cell are filled both ways, so one step reaches at most three. (Testing every
// region that meets the piece just laid instead catches holes sooner but costs more than it
// saves: 411 against 361 million instructions for the standard board.)
bool HasSmallHole(const SearchOrder& order, SearchMask filled)
{
    const SearchMask empty = ~filled;
    if (empty & ~order.neighbours(empty))
        return true;
    SearchMask region = SearchMask{1} << std::countr_one(filled);
    region = (region | order.neighbours(region)) & empty;
    for (;;) {
        const SearchMask grown = (region | order.neighbours(region)) & empty;
        if (grown == region)
            return !HasFiveCells(region);
        if (HasFiveCells(grown))
            return false;
        region = grown;
    }
}

// Whether any empty region has fewer than five cells: for a search's start, where the board's
// edges and blocked cells may enclose holes anywhere.
bool HasSmallRegion(const SearchOrder& order, SearchMask filled)
{
    const SearchMask empty = ~filled;
    SearchMask rest = empty;
    while (rest != 0) {
        SearchMask region = rest & (~rest + 1);
        for (;;) {
            const SearchMask grown = (region | order.neighbours(region)) & empty;
            if (grown == region)
                break;
            region = grown;
        }
        if (!HasFiveCells(region))
            return true;
        rest &= ~region;
    }
    return false;
}

// The placements by the first cell they cover in search order (the only ones that can cover the
// first empty cell without leaving a hole before it), among those by which cells of a small
// window after it are filled, so that most placements that would overlap the filled cells are
// never looked at, and among those by piece, so that the pieces already laid are never looked
// at either.
class SearchTable
{
public:
    SearchTable(const PlacementTable& placements, const SearchOrder& order)
        : m_height(order.height()), m_cells(placements.shape().cellCount())
    {
        std::vector<std::vector<PlacementId>> byAnchor(static_cast<std::size_t>(m_cells));
        std::vector<SearchMask> searchCells(placements.size());
        for (PlacementId id = 0; id < placements.size(); ++id) {
            searchCells[id] = order.toSearch(placements[id].cells);
            byAnchor[static_cast<std::size_t>(std::countr_zero(searchCells[id]))].push_back(id);
        }
        const std::size_t lists = static_cast<std::size_t>(m_cells) * kKeys;
        m_offsets.reserve(lists * kPieceCount + 1);
        m_pieces.reserve(lists);
        // Each placement anchored at a cell, by the window cells it covers (bit i for step i):
        // it is a candidate under every key that fills none of them.
        std::vector<std::vector<std::uint8_t>> covered(static_cast<std::size_t>(m_cells));
        std::size_t candidates = 0;
        const std::array<int, 6> window = Window();
        for (int cell = 0; cell < m_cells; ++cell) {
            for (const PlacementId id : byAnchor[static_cast<std::size_t>(cell)]) {
                unsigned bits = 0;
                for (std::size_t i = 0; i < window.size(); ++i) {
                    const int at = cell + window[i];
                    if (at < kMaxShapeCells && ((searchCells[id] >> at) & 1u) != 0)
                        bits |= 1u << i;
                }
                covered[static_cast<std::size_t>(cell)].push_back(static_cast<std::uint8_t>(bits));
                candidates += std::size_t{1} << (6 - std::popcount(bits));
            }
        }
        m_masks.reserve(candidates);
        m_ids.reserve(candidates);
        for (int cell = 0; cell < m_cells; ++cell) {
            // byAnchor runs piece by piece, as the placement ids do.
            const std::vector<PlacementId>& anchored = byAnchor[static_cast<std::size_t>(cell)];
            const std::vector<std::uint8_t>& bits = covered[static_cast<std::size_t>(cell)];
            std::array<std::size_t, kPieceCount + 1> runs{};
            for (int p = 0; p < kPieceCount; ++p) {
                std::size_t end = runs[static_cast<std::size_t>(p)];
                while (end < anchored.size() && placements[anchored[end]].piece == p + 1)
                    ++end;
                runs[static_cast<std::size_t>(p) + 1] = end;
            }
            for (unsigned key = 0; key < kKeys; ++key) {
                std::uint16_t pieces = 0;
                for (std::size_t p = 0; p < kPieceCount; ++p) {
                    m_offsets.push_back(static_cast<std::uint32_t>(m_masks.size()));
                    for (std::size_t k = runs[p]; k < runs[p + 1]; ++k) {
                        if ((bits[k] & key) == 0) {
                            m_masks.push_back(searchCells[anchored[k]]);
                            m_ids.push_back(anchored[k]);
                            pieces = static_cast<std::uint16_t>(pieces | (1u << p));
                        }
                    }
                }
                m_pieces.push_back(pieces);
            }
        }
        m_offsets.push_back(static_cast<std::uint32_t>(m_masks.size()));
    }

    // The list of candidates for the first empty cell `cell` with these cells filled.
    std::size_t list(int cell, SearchMask filled) const
    {
        return static_cast<std::size_t>(cell) * kKeys + Key(cell, filled);
    }
    // The pieces with a candidate in the list.
    unsigned pieces(std::size_t list) const { return m_pieces[list]; }
    // Piece p + 1's candidates in the list: indices begin(list, p) up to begin(list, p + 1).
    std::uint32_t begin(std::size_t list, int p) const
    {
        return m_offsets[list * kPieceCount + static_cast<std::size_t>(p)];
    }
    SearchMask mask(std::uint32_t i) const { return m_masks[i]; }
    PlacementId id(std::uint32_t i) const { return m_ids[i]; }

private:
    static constexpr unsigned kKeys = 64;

    // The window, as steps after the cell: the next two across, the three cells of the next line
    // around the same place, and two lines on, the cells a piece at the first empty cell most
    // often needs. Bits 0 to 5 of the key, in this order.
    std::array<int, 6> Window() const
    {
        return {1, 2, m_height - 1, m_height, m_height + 1, 2 * m_height};
    }

    // Shifts instead of a loop, since this runs at every node of the search. `after` holds the
    // cells after `cell` from bit 0 on, and past the word counts as filled. The window's steps
    // 1, 2 are its bits 0, 1; steps height - 1 to height + 1 are bits height - 2 to height,
    // moved to 2 to 4; step 2 x height is bit 2 x height - 1, moved to 5. Shifting left first
    // keeps every shift amount positive for any height from 1 to 8.
    unsigned Key(int cell, SearchMask filled) const
    {
        const SearchMask after = (filled >> cell >> 1) | (~SearchMask{0} << (63 - cell));
        return static_cast<unsigned>((after & 0x3) | (((after << 4) >> m_height) & 0x1C) |
                                     (((after << 8) >> (2 * m_height + 2)) & 0x20));
    }
    SearchMask WindowCells(int cell, unsigned key) const
    {
        const std::array<int, 6> window = Window();
        SearchMask cells = 0;
        for (std::size_t i = 0; i < window.size(); ++i) {
            const int at = cell + window[i];
            if (((key >> i) & 1u) && at < kMaxShapeCells)
                cells |= SearchMask{1} << at;
        }
        return cells;
    }

    int m_height;
    int m_cells;
    std::vector<std::uint32_t> m_offsets;
    std::vector<std::uint16_t> m_pieces;
    std::vector<SearchMask> m_masks;
    std::vector<PlacementId> m_ids;
};

// A partial tiling: the cells filled (with those past the board and blocked), the pieces laid as
// bits 0 to 11, and their placements.
struct Node
{
    SearchMask filled = 0;
    unsigned used = 0;
    Tiling tiling{};
};

// Calls visit(filled, p, id) for each way to cover the first empty cell with an unused piece
// p + 1 that leaves no small hole: the cells then filled and the placement; a board filled
// completely is a tiling.
template <typename Visit>
inline void ForEachChild(const SearchTable& table, const SearchOrder& order, SearchMask filled,
                         unsigned used, Visit&& visit)
{
    const int cell = std::countr_one(filled);
    const std::size_t list = table.list(cell, filled);
    for (unsigned pieces = table.pieces(list) & ~used; pieces != 0; pieces &= pieces - 1) {
        const int p = std::countr_zero(pieces);
        const std::uint32_t end = table.begin(list, p + 1);
        for (std::uint32_t i = table.begin(list, p); i < end; ++i) {
            const SearchMask cells = table.mask(i);
            if (cells & filled)
                continue;
            const SearchMask next = filled | cells;
            if (~next != 0 && HasSmallHole(order, next))
                continue;
            visit(next, p, table.id(i));
        }
    }
}

// Each class of tilings that the board's symmetries map onto each other is searched for once,
// by where one chosen piece, the anchor, lies: only the anchor's canonical places are searched,
// the lowest-numbered place of each class of its places. A class holds exactly one tiling for
// each symmetry, since a tiling of twelve different pieces is never its own image (each piece
// would have to be its own image, and some pieces have no symmetry at all). The members with
// the anchor on a given canonical place are the images of one of them under the symmetries that
// keep that place where it is (its stabiliser); of those, the least is kept. This holds on every
// board, also where a place of the anchor is its own mirror image.
struct Anchor
{
    PlacementId place = 0;
    SymmetryList stabiliser;
};

bool IsLeastOfItsImages(const PlacementTable& placements, const Tiling& tiling,
                        const SymmetryList& stabiliser)
{
    for (const BoardSymmetry symmetry : stabiliser) {
        Tiling image{};
        for (std::size_t p = 0; p < image.size(); ++p)
            image[p] = placements.image(tiling[p], symmetry);
        if (image < tiling)
            return false;
    }
    return true;
}

struct Task
{
    Node node;
    std::uint16_t anchor = 0;
};

class Enumeration
{
public:
    explicit Enumeration(const PlacementTable& placements)
        : m_placements(placements), m_order(placements.shape()), m_table(placements, m_order)
    {
    }

    // The roots, one per canonical place of the anchor, broken up level by level into tasks
    // small enough that none holds more than a few percent of the search.
    std::vector<Task> tasks()
    {
        const BoardShape& shape = m_placements.shape();
        const SymmetryList symmetries = shape.symmetries();
        // The piece with the fewest places roots the fewest searches; the cross on the boards
        // the game has.
        int anchorPiece = 1;
        for (int n = 2; n <= kPieceCount; ++n) {
            if (Places(n) < Places(anchorPiece))
                anchorPiece = n;
        }
        std::vector<Task> level;
        for (PlacementId id = m_placements.first(anchorPiece);
             id < m_placements.first(anchorPiece + 1); ++id) {
            Anchor anchor{id, {}};
            bool canonical = true;
            for (const BoardSymmetry symmetry : symmetries) {
                const PlacementId image = m_placements.image(id, symmetry);
                canonical = canonical && image >= id;
                if (image == id)
                    anchor.stabiliser.items[anchor.stabiliser.count++] = symmetry;
            }
            if (!canonical)
                continue;
            Node root;
            const SearchMask cells = m_order.toSearch(m_placements[id].cells);
            root.filled = m_order.closed() | cells;
            root.used = 1u << (anchorPiece - 1);
            root.tiling[static_cast<std::size_t>(anchorPiece - 1)] = id;
            if (HasSmallRegion(m_order, root.filled))
                continue;
            m_anchors.push_back(anchor);
            level.push_back({root, static_cast<std::uint16_t>(m_anchors.size() - 1)});
        }
        for (int depth = 0; depth < kMaxSplitDepth && !level.empty() && level.size() < kTasks;
             ++depth) {
            std::vector<Task> next;
            for (const Task& task : level) {
                if (task.node.filled == ~SearchMask{0}) {
                    next.push_back(task);
                    continue;
                }
                ForEachChild(m_table, m_order, task.node.filled, task.node.used,
                             [&](SearchMask filled, int p, PlacementId id) {
                                 Task child{{filled, task.node.used | (1u << p), task.node.tiling},
                                            task.anchor};
                                 child.node.tiling[static_cast<std::size_t>(p)] = id;
                                 next.push_back(child);
                             });
            }
            level = std::move(next);
        }
        return level;
    }

    void run(const Task& task, std::vector<Tiling>& found) const
    {
        Searcher searcher{*this, m_anchors[task.anchor].stabiliser, found, task.node.tiling};
        searcher.search(task.node.filled, task.node.used);
    }

    const PlacementTable& placements() const { return m_placements; }

private:
    // Enough tasks for any number of cores to share them out evenly.
    static constexpr std::size_t kTasks = 2000;
    static constexpr int kMaxSplitDepth = 4;

    std::size_t Places(int n) const
    {
        return std::size_t{m_placements.first(n + 1)} - m_placements.first(n);
    }

    // One task's depth-first search, the placements of the path so far in one tiling.
    struct Searcher
    {
        const Enumeration& enumeration;
        const SymmetryList& stabiliser;
        std::vector<Tiling>& found;
        Tiling tiling;

        void search(SearchMask filled, unsigned used)
        {
            if (filled == ~SearchMask{0}) {
                if (IsLeastOfItsImages(enumeration.m_placements, tiling, stabiliser))
                    found.push_back(tiling);
                return;
            }
            ForEachChild(enumeration.m_table, enumeration.m_order, filled, used,
                         [&](SearchMask next, int p, PlacementId id) {
                             tiling[static_cast<std::size_t>(p)] = id;
                             search(next, used | (1u << p));
                         });
        }
    };

    const PlacementTable& m_placements;
    SearchOrder m_order;
    SearchTable m_table;
    std::vector<Anchor> m_anchors;
};

// Helper threads kept for the life of the process. Starting and ending threads cost more than a
// small board's whole search on this kind of machine: each thread's stack is mapped and guarded,
// and at its end given back, which makes every core flush its address cache. A game may
// enumerate more than one board, and each enumeration then starts at once.
class HelperPool
{
public:
    // Never destroyed: a search may still be running on some thread while the process exits, and
    // the helpers then end with it.
    static HelperPool& instance()
    {
        static HelperPool* const s_pool = new HelperPool;
        return *s_pool;
    }

    // Runs work(0) on the calling thread and work(1) to work(helpers) on helper threads, and
    // returns when all have returned. One caller at a time; another waits for its turn.
    void run(std::size_t helpers, const std::function<void(std::size_t)>& work)
    {
        const std::lock_guard turn(m_turn);
        {
            std::unique_lock lock(m_mutex);
            while (m_threads.size() < helpers) {
                const std::size_t index = m_threads.size() + 1;
                m_threads.emplace_back([this, index] { serve(index); });
            }
            m_work = &work;
            m_wanted = helpers;
            m_running = helpers;
            ++m_round;
        }
        m_wake.notify_all();
        work(0);
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_running == 0; });
        m_work = nullptr;
    }

private:
    HelperPool() = default;

    void serve(std::size_t index)
    {
        std::uint64_t seen = 0;
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [&] { return m_round != seen; });
            seen = m_round;
            if (index > m_wanted)
                continue;
            const std::function<void(std::size_t)>& work = *m_work;
            lock.unlock();
            work(index);
            lock.lock();
            if (--m_running == 0)
                m_done.notify_one();
        }
    }

    std::mutex m_turn;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::vector<std::thread> m_threads;
    const std::function<void(std::size_t)>* m_work = nullptr;
    std::size_t m_wanted = 0;
    std::size_t m_running = 0;
    std::uint64_t m_round = 0;
};

} // namespace

unsigned SearchThreads()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
    return std::max(1u, std::thread::hardware_concurrency());
}

std::optional<std::vector<Tiling>> EnumerateTilings(const PlacementTable& placements,
                                                    unsigned threads, std::stop_token stop)
{
    const BoardShape& shape = placements.shape();
    // Twelve pieces of five cells cover exactly sixty.
    if (!shape.isValid() || std::popcount(shape.open()) != 5 * kPieceCount)
        return std::vector<Tiling>{};

    std::vector<Tiling> canonical;
    {
        Enumeration enumeration(placements);
        const std::vector<Task> tasks = enumeration.tasks();
        // Each thread keeps what it finds to itself; the threads share nothing but the counter.
        const std::size_t count = std::min<std::size_t>(std::max(threads, 1u), tasks.size());
        std::vector<std::vector<Tiling>> found(std::max<std::size_t>(count, 1));
        std::atomic<std::size_t> next{0};
        const std::function<void(std::size_t)> work = [&](std::size_t thread) {
            std::vector<Tiling>& mine = found[thread];
            for (;;) {
                if (stop.stop_requested())
                    return;
                const std::size_t i = next.fetch_add(1, std::memory_order_relaxed);
                if (i >= tasks.size())
                    return;
                enumeration.run(tasks[i], mine);
            }
        };
        if (count > 1)
            HelperPool::instance().run(count - 1, work);
        else
            work(0);
        if (stop.stop_requested())
            return std::nullopt;
        std::size_t total = 0;
        for (const std::vector<Tiling>& mine : found)
            total += mine.size();
        canonical.reserve(total);
        for (const std::vector<Tiling>& mine : found)
            canonical.insert(canonical.end(), mine.begin(), mine.end());
    }

    const SymmetryList symmetries = shape.symmetries();
    const std::size_t all = canonical.size() * (symmetries.size() + 1);
    if (all > std::size_t{std::numeric_limits<TilingIndex>::max()} + 1)
        return std::nullopt;
    std::vector<Tiling> tilings;
    tilings.reserve(all);
    for (const Tiling& tiling : canonical) {
        tilings.push_back(tiling);
        for (const BoardSymmetry symmetry : symmetries) {
            Tiling image{};
            for (std::size_t p = 0; p < image.size(); ++p)
                image[p] = placements.image(tiling[p], symmetry);
            tilings.push_back(image);
        }
    }
    return tilings;
}

std::optional<Tilings> MakeTilings(const BoardShape& shape, unsigned threads, std::stop_token stop)
{
    PlacementTable placements(shape);
    std::optional<std::vector<Tiling>> tilings = EnumerateTilings(placements, threads, stop);
    if (!tilings)
        return std::nullopt;
    return Tilings(std::move(placements), std::move(*tilings));
}

std::optional<Tilings> MakeTilings(unsigned threads, std::stop_token stop)
{
    return MakeTilings(kStandardBoard, threads, stop);
}

} // namespace ostrivan
