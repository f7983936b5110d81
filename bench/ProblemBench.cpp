// Making a problem once the tilings exist: the draw of tilings and kept pieces until the kept
// ones have one completion, at each level, against the one completion query any problem ends
// with.
#include "problems/Problem.h"
#include "solver/TilingSearch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <thread>

namespace ostrivan::bench {
namespace {

const Tilings& ProblemTilings()
{
    static const std::unique_ptr<const Tilings> s_tilings = std::make_unique<const Tilings>(
        *MakeTilings(std::max(1u, std::thread::hardware_concurrency())));
    return *s_tilings;
}

void LooseCounts(benchmark::internal::Benchmark* b)
{
    b->ArgName("loose")->Arg(4)->Arg(6)->Arg(8)->Unit(benchmark::kMicrosecond);
}

// A new seed each time, so the figure covers the draws that take long as well as the quick ones.
void BM_MakeProblem(benchmark::State& state)
{
    const Tilings& tilings = ProblemTilings();
    const auto loose = static_cast<int>(state.range(0));
    std::uint32_t seed = 0;
    for (auto _ : state) {
        std::mt19937 random(++seed);
        const std::optional<Problem> problem = MakeProblem(tilings, loose, random);
        if (!problem) {
            state.SkipWithError("no problem made");
            break;
        }
        benchmark::DoNotOptimize(problem);
    }
}

// The completions of a finished problem's laid pieces, counted once.
void BM_ProblemCheckBaseline(benchmark::State& state)
{
    const Tilings& tilings = ProblemTilings();
    const auto loose = static_cast<int>(state.range(0));
    std::vector<Position> laid;
    for (std::uint32_t seed = 1; seed <= 64; ++seed) {
        std::mt19937 random(seed);
        laid.push_back(MakeProblem(tilings, loose, random)->laid);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const std::vector<TilingIndex> found = Completions(tilings, laid[next++ % laid.size()]);
        benchmark::DoNotOptimize(found);
    }
}

BENCHMARK(BM_MakeProblem)->Apply(LooseCounts);
BENCHMARK(BM_ProblemCheckBaseline)->Apply(LooseCounts);

} // namespace
} // namespace ostrivan::bench
