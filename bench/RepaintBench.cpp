// One whole repaint of the game's board view, against the bare window's central widget: each
// painted into an image of its size, first with the caches as the last repaint left them, then
// with them emptied first, as in a start-up, where the first frame's pixels come after much else
// has passed through the cache.
#include "BaselineWindow.h"
#include "FrameWaiter.h"
#include "HistoryDirectory.h"

#include "app/BoardView.h"
#include "app/FormMain.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <vector>

namespace ostrivan::bench {
namespace {

// Twice the largest last-level cache of the machines this runs on.
void EmptyCaches()
{
    static std::vector<char> other(std::size_t{72} << 20);
    for (std::size_t i = 0; i < other.size(); i += 64)
        ++other[i];
    benchmark::DoNotOptimize(other.data());
}

void Repaint(benchmark::State& state, QWidget& window, QWidget& area)
{
    const bool emptied = state.range(0) != 0;
    FrameWaiter waiter(&window);
    window.show();
    if (!waiter.waitForFrame()) {
        state.SkipWithError("the first frame was not painted");
        return;
    }
    QImage image(area.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        if (emptied)
            EmptyCaches();
        const auto start = std::chrono::steady_clock::now();
        area.render(&image);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

void BM_RepaintGame(benchmark::State& state)
{
    const HistoryDirectory dir(0);
    FormMain window(dir.path());
    Repaint(state, window, *window.surface());
}

void BM_RepaintBaseline(benchmark::State& state)
{
    BaselineWindow window;
    Repaint(state, window, *window.centralArea());
}

void CacheStates(benchmark::internal::Benchmark* b)
{
    b->Arg(0)->Arg(1)->ArgName("emptied")->UseManualTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_RepaintGame)->Apply(CacheStates);
BENCHMARK(BM_RepaintBaseline)->Apply(CacheStates);

} // namespace
} // namespace ostrivan::bench
