// Resident memory after start-up, each window alone in a fresh process of this same binary.
#include "BenchArgs.h"
#include "GalleryDirectory.h"
#include "HistoryDirectory.h"
#include "HistoryListDirectory.h"
#include "ResidentMemory.h"

#include <QCoreApplication>
#include <QProcess>

#include <benchmark/benchmark.h>

namespace ostrivan::bench {
namespace {

void Resident(benchmark::State& state, const char* kind, const std::filesystem::path& data)
{
    const QStringList arguments = {QLatin1String(kResidentOption) + QLatin1String(kind),
                                   QLatin1String(kDataOption) +
                                       QString::fromStdString(data.string())};
    double kilobytes = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), arguments);
        bool read = false;
        if (child.waitForFinished(30000) && child.exitStatus() == QProcess::NormalExit &&
            child.exitCode() == 0) {
            kilobytes = child.readAllStandardOutput().trimmed().toDouble(&read);
        }
        if (!read) {
            state.SkipWithError("the measuring process gave no figure");
            break;
        }
    }
    state.counters["rss_kB"] = kilobytes;
}

void BM_ResidentGame(benchmark::State& state)
{
    const HistoryDirectory dir(static_cast<std::size_t>(state.range(0)));
    Resident(state, "game", dir.path());
}
void BM_ResidentBaseline(benchmark::State& state)
{
    const HistoryDirectory dir(static_cast<std::size_t>(state.range(0)));
    Resident(state, "baseline", dir.path());
}
// The history dialog filled and shown, over lists of every length; measured against the same
// with an empty list.
void BM_ResidentHistory(benchmark::State& state)
{
    const HistoryListDirectory dir(state.range(0));
    Resident(state, "history", dir.path());
}

// The gallery shown with its first screen of pictures, against the history dialog over the same
// record and list files.
void BM_ResidentGallery(benchmark::State& state)
{
    const GalleryDirectory dir(state.range(0));
    Resident(state, "gallery", dir.path());
}
void BM_ResidentHistoryOverRecords(benchmark::State& state)
{
    const GalleryDirectory dir(state.range(0));
    Resident(state, "history", dir.path());
}

// One process per iteration is figure enough; repetitions give the spread.
BENCHMARK(BM_ResidentGame)->Apply(HistorySizes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResidentBaseline)->Apply(HistorySizes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResidentHistory)
    ->Apply(HistoryListSizes)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResidentGallery)->Apply(GallerySizes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResidentHistoryOverRecords)
    ->Apply(GallerySizes)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ostrivan::bench
