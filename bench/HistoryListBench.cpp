// The history dialog opened over lists of every length, up to a 100 MB list file: the time from
// the menu command to the dialog on screen. Its memory is measured in MemoryBench.cpp.
#include "FrameWaiter.h"
#include "HistoryListDirectory.h"

#include "history/DialogHist.h"
#include "pieces/GameState.h"

#include <QAbstractItemModel>
#include <QListView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <memory>

namespace ostrivan::bench {
namespace {

using Clock = std::chrono::steady_clock;

// As "参照(&R)" does it the first time: the dialog made, filled and shown, until its first frame
// has been painted.
void BM_HistoryShown(benchmark::State& state)
{
    const std::int64_t entries = state.range(0);
    const HistoryListDirectory dir(entries);
    const HistoryFiles files{dir.path()};
    GameState game;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        auto dialog = std::make_unique<DialogHist>(game, files, nullptr);
        FrameWaiter waiter(dialog.get());
        dialog->FileLst();
        dialog->show();
        const bool painted = waiter.waitForFrame();
        const Clock::time_point end = Clock::now();
        const auto* list = dialog->findChild<QListView*>(QStringLiteral("ListHist"));
        if (!painted || list == nullptr ||
            list->model()->rowCount() != std::min<std::int64_t>(entries, INT_MAX)) {
            state.SkipWithError("the history dialog was not shown with its list");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

BENCHMARK(BM_HistoryShown)->Apply(HistoryListSizes)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ostrivan::bench
