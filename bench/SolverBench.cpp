// The solver: the enumeration of every tiling, a completion query, and reading which tilings the
// history already holds.
#include "BenchArgs.h"
#include "ReferenceSearch.h"

#include "history/PatternFiles.h"
#include "solver/Completions.h"
#include "solver/RegistrationWatch.h"
#include "solver/TilingSearch.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <set>
#include <thread>
#include <vector>

namespace ostrivan::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double>(end - start).count();
}

const Tilings& SharedTilings()
{
    static const std::unique_ptr<const Tilings> s_tilings =
        std::make_unique<const Tilings>(*MakeTilings(SearchThreads()));
    return *s_tilings;
}

// 1 is one thread, 0 every core the process may use, as the game runs it.
unsigned Threads(std::int64_t arg)
{
    return arg == 0 ? SearchThreads() : static_cast<unsigned>(arg);
}

void ThreadCounts(benchmark::internal::Benchmark* b)
{
    b->ArgName("threads")->Arg(1)->Arg(0);
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

void TimeTilings(benchmark::State& state, const BoardShape& shape, unsigned threads,
                 std::size_t expected)
{
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        std::optional<Tilings> tilings = MakeTilings(shape, threads);
        const Clock::time_point end = Clock::now();
        if (!tilings || tilings->size() != expected) {
            state.SkipWithError("wrong number of tilings");
            break;
        }
        benchmark::DoNotOptimize(tilings);
        state.SetIterationTime(Seconds(start, end));
    }
}

void BM_Tilings(benchmark::State& state)
{
    TimeTilings(state, kStandardBoard, Threads(state.range(0)), 9356);
}

// The yardstick the enumeration is held to: a plain search written for this benchmark, one
// thread.
void BM_TilingsReference(benchmark::State& state)
{
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const std::vector<ReferenceTiling> found = ReferenceTilings();
        const Clock::time_point end = Clock::now();
        if (found.size() != 9356) {
            state.SkipWithError("not 9356 tilings");
            break;
        }
        benchmark::DoNotOptimize(found);
        state.SetIterationTime(Seconds(start, end));
    }
}

struct BoardCase
{
    BoardShape shape;
    std::size_t tilings;
};
constexpr BoardCase kBoards[] = {{kStandardBoard, 9356},
                                 {kBoard5x12, 4040},
                                 {kBoard4x15, 1472},
                                 {kBoard3x20, 8},
                                 {kBoard8x8Holed, 520}};

// Each board's enumeration, as board x 10 + threads (1 one thread, 0 all cores): 11 is 5 x 12
// on one thread, 40 is 8 x 8 on all cores. Compared with the standard board's `BM_Tilings`.
void BM_TilingsBoard(benchmark::State& state)
{
    const BoardCase& board = kBoards[static_cast<std::size_t>(state.range(0) / 10)];
    TimeTilings(state, board.shape, Threads(state.range(0) % 10), board.tilings);
}

void BoardCases(benchmark::internal::Benchmark* b)
{
    b->ArgName("board_threads");
    for (int board = 1; board < 5; ++board)
        b->Arg(board * 10 + 1)->Arg(board * 10);
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

// The floor under any enumeration that keeps an index: the placements and the index made from
// tilings already found.
void BM_TilingsIndexBaseline(benchmark::State& state)
{
    const Tilings& found = SharedTilings();
    std::vector<Tiling> copy;
    for (std::size_t i = 0; i < found.size(); ++i)
        copy.push_back(found[i]);
    for (auto _ : state) {
        std::vector<Tiling> tilings = copy;
        const Clock::time_point start = Clock::now();
        Tilings made(PlacementTable{}, std::move(tilings));
        const Clock::time_point end = Clock::now();
        benchmark::DoNotOptimize(made);
        state.SetIterationTime(Seconds(start, end));
    }
}

// Positions that keep `placed` pieces of random tilings.
std::vector<Position> Positions(int placed)
{
    const Tilings& tilings = SharedTilings();
    std::mt19937 random(2024u + static_cast<unsigned>(placed));
    std::vector<Position> positions;
    for (int i = 0; i < 256; ++i) {
        const std::size_t tiling = random() % tilings.size();
        std::vector<int> pieces{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        std::shuffle(pieces.begin(), pieces.end(), random);
        Position position{};
        for (int k = 0; k < placed; ++k) {
            const auto p = static_cast<std::size_t>(pieces[static_cast<std::size_t>(k)] - 1);
            position[p] = tilings.placements()[tilings[tiling][p]].cells;
        }
        positions.push_back(position);
    }
    return positions;
}

void PlacedCounts(benchmark::internal::Benchmark* b)
{
    b->ArgName("placed")->Arg(0)->Arg(3)->Arg(6)->Arg(9)->Unit(benchmark::kMicrosecond);
}

// A registered set as a full history gives it: every class of tilings but the last.
RegisteredTilings AlmostAllRegistered(const Tilings& tilings)
{
    RegisteredTilings registered(tilings);
    for (std::size_t i = 0; i + 4 < tilings.size(); ++i)
        registered.mark(tilings, PatternFormsOf(tilings.pattern(i)));
    return registered;
}

void BM_CompletionQuery(benchmark::State& state)
{
    const Tilings& tilings = SharedTilings();
    const RegisteredTilings registered = AlmostAllRegistered(tilings);
    const std::vector<Position> positions = Positions(static_cast<int>(state.range(0)));
    std::size_t next = 0;
    for (auto _ : state) {
        const CompletionCount count =
            CountCompletions(tilings, registered, positions[next++ % positions.size()]);
        benchmark::DoNotOptimize(count);
    }
}

// The same count by a scan of every tiling, as a query without the index would make it.
void BM_CompletionScanBaseline(benchmark::State& state)
{
    const Tilings& tilings = SharedTilings();
    const RegisteredTilings registered = AlmostAllRegistered(tilings);
    const std::vector<Position> positions = Positions(static_cast<int>(state.range(0)));
    std::size_t next = 0;
    for (auto _ : state) {
        const Position& position = positions[next++ % positions.size()];
        CompletionCount count;
        for (std::size_t i = 0; i < tilings.size(); ++i) {
            bool keeps = true;
            for (std::size_t p = 0; p < position.size() && keeps; ++p) {
                keeps =
                    position[p] == 0 || tilings.placements()[tilings[i][p]].cells == position[p];
            }
            if (keeps) {
                ++count.total;
                count.unregistered += registered.contains(i) ? 0 : 1;
            }
        }
        benchmark::DoNotOptimize(count);
    }
}

// Which tilings are registered, read from a record file of n real solutions, one per class.
void BM_RegisteredTilings(benchmark::State& state)
{
    const Tilings& tilings = SharedTilings();
    const auto records = static_cast<std::size_t>(state.range(0));
    const ostrivan::test::TempDir dir;
    std::set<Pattern> classes;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < tilings.size() && classes.size() < records; ++i) {
        const Pattern p = tilings.pattern(i);
        if (classes
                .insert(std::min({p, PatternMirrorLR(p), PatternRotate180(p), PatternMirrorUD(p)}))
                .second)
            bytes.insert(bytes.end(), p.begin(), p.end());
    }
    ostrivan::test::WriteBytes(dir.path() / kRecordFileName, bytes);
    ostrivan::test::WriteBytes(dir.path() / kListFileName,
                               std::vector<std::uint8_t>(bytes.size() / kRecordSize * kEntrySize));
    const HistoryFiles files{dir.path()};
    for (auto _ : state) {
        // What a registration makes the watch do next, off the user-interface thread.
        const Clock::time_point start = Clock::now();
        const int count = ReadRegisteredTilings(tilings, files)->count();
        const Clock::time_point end = Clock::now();
        if (count != static_cast<int>(4 * records)) {
            state.SkipWithError("wrong number registered");
            break;
        }
        state.SetIterationTime(Seconds(start, end));
    }
    state.SetComplexityN(ComplexityN(state));
}

BENCHMARK(BM_Tilings)->Apply(ThreadCounts);
BENCHMARK(BM_TilingsReference)
    ->ArgName("threads")
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TilingsBoard)->Apply(BoardCases);
BENCHMARK(BM_TilingsIndexBaseline)->Apply(ThreadCounts);
BENCHMARK(BM_CompletionQuery)->Apply(PlacedCounts);
BENCHMARK(BM_CompletionScanBaseline)->Apply(PlacedCounts);
BENCHMARK(BM_RegisteredTilings)->Apply(TimedInUs);

} // namespace
} // namespace ostrivan::bench
