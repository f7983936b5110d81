#pragma once

#include "HistoryFixture.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace ostrivan::bench {

// From no history at all to the largest there can be.
inline void HistorySizes(benchmark::internal::Benchmark* b)
{
    for (const int n : {0, 250, 1000, kFullHistory}) {
        b->Arg(n);
    }
    b->ArgName("records");
}

// A benchmark timed by hand over every history size, with its growth fitted, in `unit`.
inline void TimedOverHistories(benchmark::internal::Benchmark* b, benchmark::TimeUnit unit)
{
    HistorySizes(b);
    b->UseManualTime()->Unit(unit)->Complexity(benchmark::oN);
}
inline void TimedInMs(benchmark::internal::Benchmark* b)
{
    TimedOverHistories(b, benchmark::kMillisecond);
}
inline void TimedInUs(benchmark::internal::Benchmark* b)
{
    TimedOverHistories(b, benchmark::kMicrosecond);
}

// The complexity fit needs n > 0, so n counts the records plus one: n = 1 is the empty history.
inline std::int64_t ComplexityN(const benchmark::State& state)
{
    return state.range(0) + 1;
}

} // namespace ostrivan::bench
