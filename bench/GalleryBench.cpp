// The gallery opened over record files of every length: the time from the menu command to its
// first screen of pictures on screen, against the history dialog opened over the same files.
// The records are counted by the window's watch off the user-interface thread; the time to the
// first frame, which that thread reaches without waiting for the count, is a counter of its own.
// Their memory is measured in MemoryBench.cpp.
#include "FrameWaiter.h"
#include "GalleryDirectory.h"

#include "app/RegisteredWatch.h"
#include "history/DialogGallery.h"
#include "history/DialogHist.h"
#include "pieces/GameState.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QListView>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <optional>

namespace ostrivan::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::array<Colour, kPieceCount> kColours = {
    RgbColour(255, 0, 0),   RgbColour(0, 255, 0),   RgbColour(0, 0, 255),   RgbColour(255, 255, 0),
    RgbColour(255, 0, 255), RgbColour(0, 255, 255), RgbColour(128, 0, 0),   RgbColour(0, 128, 0),
    RgbColour(0, 0, 128),   RgbColour(128, 128, 0), RgbColour(32, 160, 32), RgbColour(192, 192, 64),
};

// As "ギャラリー(&G)" does it the first time after a change of the files: made, filled from a
// watch that has not read them yet, and shown, until the frame with the first screen of
// pictures has been painted.
void BM_GalleryShown(benchmark::State& state)
{
    const GalleryDirectory dir(state.range(0));
    const HistoryFiles files{dir.path()};
    GameState game;
    double firstFrames = 0;
    for (auto _ : state) {
        RegisteredWatch watch(files, nullptr);
        const Clock::time_point start = Clock::now();
        auto gallery = std::make_unique<DialogGallery>(game, files, kColours, nullptr);
        ShowRegisteredIn(*gallery, watch);
        FrameWaiter waiter(gallery.get());
        gallery->show();
        bool painted = waiter.waitForFrame();
        const Clock::time_point firstFrame = Clock::now();
        const auto* list = gallery->findChild<QListView*>(QStringLiteral("GalleryList"));
        // The pictures follow in the frame after the count arrives.
        if (painted && list != nullptr && list->model()->rowCount() != state.range(0)) {
            const Clock::time_point limit = Clock::now() + std::chrono::seconds(5);
            while (list->model()->rowCount() != state.range(0) && Clock::now() < limit)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
            painted = waiter.waitForFrame();
        }
        const Clock::time_point end = Clock::now();
        if (!painted || list == nullptr || list->model()->rowCount() != state.range(0)) {
            state.SkipWithError("the gallery was not shown with its pictures");
            break;
        }
        firstFrames += std::chrono::duration<double, std::milli>(firstFrame - start).count();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["first_frame_ms"] =
        benchmark::Counter(firstFrames, benchmark::Counter::kAvgIterations);
}

// What the watch's worker does for it: one scan counting the records and their distinct
// patterns (no tilings, as before they are known).
void BM_RegisteredRecordsScan(benchmark::State& state)
{
    const GalleryDirectory dir(state.range(0));
    const HistoryFiles files{dir.path()};
    for (auto _ : state) {
        const std::optional<RegisteredRecords> read = ReadRegisteredRecords(nullptr, files);
        if (!read || read->summary.records != state.range(0)) {
            state.SkipWithError("the records were not counted");
            break;
        }
        benchmark::DoNotOptimize(read->summary.distinct);
    }
}

// The baseline: the history dialog as "参照(&R)" opens it, over the same files.
void BM_HistoryShownOverRecords(benchmark::State& state)
{
    const GalleryDirectory dir(state.range(0));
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
        if (!painted) {
            state.SkipWithError("the history dialog was not shown");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

BENCHMARK(BM_GalleryShown)->Apply(GallerySizes)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegisteredRecordsScan)->Apply(GallerySizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryShownOverRecords)
    ->Apply(GallerySizes)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ostrivan::bench
