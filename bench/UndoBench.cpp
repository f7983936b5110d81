// One undo or redo of a whole board, until its frame is painted, against a new game on the same
// window: both redraw the board and lay out all twelve pieces.
#include "FrameWaiter.h"
#include "HistoryDirectory.h"

#include "app/FormMain.h"
#include "history/Pattern.h"
#include "pieces/Pieces.h"

#include <QAction>

#include <benchmark/benchmark.h>

#include <chrono>

namespace ostrivan::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Times one trigger of the items named in turn per iteration, up to the painted frame.
void Trigger(benchmark::State& state, FormMain& window, const QStringList& items)
{
    FrameWaiter waiter(&window);
    window.show();
    if (!waiter.waitForFrame()) {
        state.SkipWithError("the window was not shown");
        return;
    }
    int next = 0;
    for (auto _ : state) {
        auto* action = window.findChild<QAction*>(items[next]);
        next = (next + 1) % static_cast<int>(items.size());
        const int before = waiter.paints();
        const Clock::time_point start = Clock::now();
        action->trigger();
        const bool painted = waiter.waitForPaintAfter(before);
        const Clock::time_point end = Clock::now();
        if (!painted) {
            state.SkipWithError("nothing was painted");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

void BM_UndoGame(benchmark::State& state)
{
    const HistoryDirectory dir(0);
    FormMain window(dir.path());
    // A full board, then a new game: undo brings the board back, redo empties it again.
    window.recordStep([&window] {
        BoardShow(window.game().board, BenchPatterns().front());
        PieceLayoutFromBoard(window.game());
    });
    window.recordStep([&window] { GameReset(window.game()); });
    Trigger(state, window, {QStringLiteral("MenuUndo"), QStringLiteral("MenuRedo")});
}

void BM_UndoBaseline(benchmark::State& state)
{
    const HistoryDirectory dir(0);
    FormMain window(dir.path());
    Trigger(state, window, {QStringLiteral("GameNew")});
}

void Once(benchmark::internal::Benchmark* b)
{
    b->Arg(0)->ArgName("records")->UseManualTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_UndoGame)->Apply(Once);
BENCHMARK(BM_UndoBaseline)->Apply(Once);

} // namespace
} // namespace ostrivan::bench
