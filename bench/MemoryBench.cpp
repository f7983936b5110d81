// Resident memory after start-up, each window alone in a fresh process of this same binary.
#include "BenchArgs.h"
#include "HistoryDirectory.h"
#include "ResidentMemory.h"

#include <QCoreApplication>
#include <QProcess>

#include <benchmark/benchmark.h>

namespace ostrivan::bench {
namespace {

void Resident(benchmark::State& state, const char* kind)
{
    const HistoryDirectory dir(static_cast<std::size_t>(state.range(0)));
    const QStringList arguments = {QLatin1String(kResidentOption) + QLatin1String(kind),
                                   QLatin1String(kDataOption) +
                                       QString::fromStdString(dir.path().string())};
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
    Resident(state, "game");
}
void BM_ResidentBaseline(benchmark::State& state)
{
    Resident(state, "baseline");
}

// One process per iteration is figure enough; repetitions give the spread.
BENCHMARK(BM_ResidentGame)->Apply(HistorySizes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResidentBaseline)->Apply(HistorySizes)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ostrivan::bench
