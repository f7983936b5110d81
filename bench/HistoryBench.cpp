// Registration and the history list against the largest history there can be.
#include "BenchArgs.h"
#include "HistoryDirectory.h"

#include "history/DialogHist.h"
#include "history/OleDate.h"
#include "history/PatternFiles.h"
#include "pieces/GameState.h"

#include <QAbstractItemModel>
#include <QListView>
#include <QListWidget>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ostrivan::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Returns fractional seconds, the unit that SetIterationTime takes, whatever the clock's own tick
// is.
double Seconds(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double>(end - start).count();
}

// Lets unique_ptr own a C file handle. unique_ptr calls its deleter for a non-null pointer only,
// so a failed fopen does not lead to fclose.
struct FileCloser
{
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The whole file in one read: the floor under any scan of it.
std::vector<unsigned char> ReadWhole(const std::filesystem::path& file)
{
    const std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.c_str(), "rb"));
    std::vector<unsigned char> bytes;
    // A file that cannot be opened gives an empty result, which the caller's size check reports
    // unless it expected zero records.
    if (!in) {
        return bytes;
    }
    unsigned char block[65536];
    std::size_t got = 0;
    // The last block is usually short, so exactly got bytes are appended. A zero count ends the
    // loop at the end of the file and on a read error alike, which is why callers compare the
    // size.
    while ((got = std::fread(block, 1, sizeof block, in.get())) > 0) {
        bytes.insert(bytes.end(), block, block + got);
    }
    return bytes;
}

// Times one registration into a history of the given length. Each iteration starts from the same
// files, and just the FileSave call lies between the two clock readings.
void BM_FileSave(benchmark::State& state)
{
    const auto records = static_cast<std::size_t>(state.range(0));
    const HistoryDirectory dir(records);
    const HistoryFiles files{dir.path()};
    const Pattern fresh = BenchPatterns()[kFullHistory];
    const double now = OleDateFromParts({2025, 1, 2, 3, 4, 5});
    // Record numbers start at 1: with 250 records on disk, the new one must be reported as number
    // 251.
    const Registration expected = Registration::New(static_cast<std::int64_t>(records) + 1);
    for (auto _ : state) {
        // Done before the clock starts. Without it the second iteration would find the pattern
        // already stored and the files one record longer.
        dir.restore();
        const Clock::time_point start = Clock::now();
        const Registration result = FileSave(files, fresh, now);
        const Clock::time_point end = Clock::now();
        // SkipWithError marks the run as failed but does not leave the loop, so the break has to
        // follow it.
        if (result != expected) {
            state.SkipWithError("registration did not store the pattern as the next record");
            break;
        }
        state.SetIterationTime(Seconds(start, end));
    }
    state.SetComplexityN(ComplexityN(state));
}

// Reads the same record file that registration works on, restored in the same way, so that both
// figures start from files that have just been rewritten.
void BM_ReadRecordsBaseline(benchmark::State& state)
{
    const auto records = static_cast<std::size_t>(state.range(0));
    const HistoryDirectory dir(records);
    const HistoryFiles files{dir.path()};
    for (auto _ : state) {
        dir.restore();
        const Clock::time_point start = Clock::now();
        const std::vector<unsigned char> bytes = ReadWhole(files.recordFile());
        // Keeps the optimiser from dropping the read as unused, and stands inside the timed span
        // so the bytes count as needed there.
        benchmark::DoNotOptimize(bytes.data());
        const Clock::time_point end = Clock::now();
        if (bytes.size() != records * kRecordSize) {
            state.SkipWithError("the record file was not read whole");
            break;
        }
        state.SetIterationTime(Seconds(start, end));
    }
    state.SetComplexityN(ComplexityN(state));
}

// Times refilling a dialog that is built once, outside the loop, so its construction is not in the
// figure. From the second iteration on, the row check passes only if FileLst replaces the earlier
// rows instead of adding to them.
void BM_FileLst(benchmark::State& state)
{
    const auto records = static_cast<std::size_t>(state.range(0));
    const HistoryDirectory dir(records);
    GameState game;
    DialogHist dialog(game, HistoryFiles{dir.path()}, nullptr);
    const auto* list = dialog.findChild<QListView*>(QStringLiteral("ListHist"));
    if (list == nullptr) {
        state.SkipWithError("the history dialog has no list");
        return;
    }
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        dialog.FileLst();
        const Clock::time_point end = Clock::now();
        if (static_cast<std::size_t>(list->model()->rowCount()) != records) {
            state.SkipWithError("the list was not filled");
            break;
        }
        state.SetIterationTime(Seconds(start, end));
    }
    state.SetComplexityN(ComplexityN(state));
}

// The same lines, already made, put into a plain list of the same size: what the list widget
// itself costs.
void BM_FillListBaseline(benchmark::State& state)
{
    const auto records = static_cast<std::size_t>(state.range(0));
    const HistoryDirectory dir(records);
    QStringList lines;
    const std::vector<double> dates = ReadListEntries(HistoryFiles{dir.path()});
    // Reading the dates and formatting the lines happen before any timing, which leaves the loop
    // with the widget's work alone. The index is raised by one because the first line is numbered
    // 1.
    for (std::size_t i = 0; i < dates.size(); ++i) {
        lines << QString::fromStdString(HistoryLine(static_cast<long long>(i) + 1, dates[i]));
    }
    QListWidget list;
    list.resize(177, 280);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        // Clearing is part of the timed work, as a refill has to drop the old rows too. Without it
        // the count would double on the second iteration and fail the check below.
        list.clear();
        for (const QString& line : lines) {
            list.addItem(line);
        }
        const Clock::time_point end = Clock::now();
        if (static_cast<std::size_t>(list.count()) != records) {
            state.SkipWithError("the list was not filled");
            break;
        }
        state.SetIterationTime(Seconds(start, end));
    }
    state.SetComplexityN(ComplexityN(state));
}

BENCHMARK(BM_FileSave)->Apply(TimedInUs);
BENCHMARK(BM_ReadRecordsBaseline)->Apply(TimedInUs);
BENCHMARK(BM_FileLst)->Apply(TimedInUs);
BENCHMARK(BM_FillListBaseline)->Apply(TimedInUs);

} // namespace
} // namespace ostrivan::bench
