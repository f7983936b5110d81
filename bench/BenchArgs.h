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

// The complexity fit needs n > 0, so n counts the records plus one: n = 1 is the empty history.
inline std::int64_t ComplexityN(const benchmark::State& state)
{
    return state.range(0) + 1;
}

} // namespace ostrivan::bench
