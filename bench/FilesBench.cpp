// The settings file and a long record file against the window: the first frame and an option
// change with Ostrivan.ini of 64 KiB, 1 MB and 1 GB (against none), and a drop with the status
// line on while a record file of 1 GB is read again (against a drop with no history), with the
// longest wait of the user-interface thread until the count is back.
#include "FrameWaiter.h"

#include "app/BoardView.h"
#include "app/FormMain.h"
#include "history/PatternFiles.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace ostrivan::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double>(end - start).count();
}

// The settings files measured: none, a text at the size limit, and two beyond it.
constexpr std::int64_t kSettingsSizes[] = {0, 64 * 1024, 1024 * 1024, std::int64_t{1} << 30};

// A settings file of `size` bytes: the options' text padded with a comment, or, past a
// megabyte, a sparse file (what a full disk or a hostile program leaves costs nothing to make).
void MakeSettings(const std::filesystem::path& file, std::int64_t size)
{
    std::filesystem::remove(file);
    if (size == 0)
        return;
    if (size > 1024 * 1024) {
        std::ofstream(file, std::ios::binary) << "[Options]\nShowSolutionCount=false\n";
        std::filesystem::resize_file(file, static_cast<std::uintmax_t>(size));
        return;
    }
    std::string text = "[Options]\nShowSolutionCount=false\n;";
    text.resize(static_cast<std::size_t>(size) - 1, 'x');
    text += '\n';
    std::ofstream(file, std::ios::binary) << text;
}

class DataDirectory
{
public:
    const std::filesystem::path& path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    std::filesystem::path m_path{QFile::encodeName(m_dir.path()).toStdString()};
};

void BM_StartupWithSettings(benchmark::State& state)
{
    const DataDirectory dir;
    const std::int64_t size = kSettingsSizes[state.range(0)];
    MakeSettings(dir.path() / "Ostrivan.ini", size);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        auto window = std::make_unique<FormMain>(dir.path());
        FrameWaiter waiter(window.get());
        window->show();
        const bool painted = waiter.waitForFrame();
        const Clock::time_point end = Clock::now();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (!painted) {
            state.SkipWithError("the first frame was not painted");
            break;
        }
        state.SetIterationTime(Seconds(start, end));
    }
    state.counters["ini_bytes"] = static_cast<double>(size);
}

void BM_OptionChangeWithSettings(benchmark::State& state)
{
    const DataDirectory dir;
    const std::int64_t size = kSettingsSizes[state.range(0)];
    const std::filesystem::path ini = dir.path() / "Ostrivan.ini";
    FormMain window(dir.path());
    FrameWaiter waiter(&window);
    window.show();
    waiter.waitForFrame();
    QAction* option = window.findChild<QAction*>(QStringLiteral("MenuKeepInside"));
    for (auto _ : state) {
        // Each change meets the file as the player left it, not the one the last change wrote.
        state.PauseTiming();
        MakeSettings(ini, size);
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        option->trigger();
        const Clock::time_point end = Clock::now();
        state.SetIterationTime(Seconds(start, end));
    }
    state.counters["ini_bytes"] = static_cast<double>(size);
}

// A record file of `records` whole records and a list file to pair them, both sparse: what is
// read is all zeros, which the watch reads through like any other records.
void MakeHistory(const std::filesystem::path& dir, std::uintmax_t records)
{
    std::ofstream(dir / kRecordFileName, std::ios::binary);
    std::ofstream(dir / kListFileName, std::ios::binary);
    std::filesystem::resize_file(dir / kRecordFileName, records * kRecordSize);
    std::filesystem::resize_file(dir / kListFileName, records * kEntrySize);
}

// A drop (press and release on a tray piece) with the status line on, right after the record
// file changed, so the drop is what starts the scan of it. Timed: the drop's own handling.
// Counted: the longest the user-interface thread kept a 1 ms timer waiting from the drop until
// the status line showed its count again, and how long that took.
void BM_DropWhileRecordsAreRead(benchmark::State& state)
{
    const DataDirectory dir;
    const auto records = static_cast<std::uintmax_t>(state.range(0));
    if (records > 0)
        MakeHistory(dir.path(), records);
    FormMain window(dir.path());
    FrameWaiter waiter(&window);
    window.show();
    waiter.waitForFrame();
    window.findChild<QAction*>(QStringLiteral("MenuSolutionCount"))->setChecked(true);
    auto* status = window.findChild<QLabel*>(QStringLiteral("SolverStatusText"));
    const QString counting = QStringLiteral("計算中…");
    const auto countShown = [&] { return status->text() != counting && !status->text().isEmpty(); };
    if (!QTest::qWaitFor(countShown, 600000)) {
        state.SkipWithError("the status line never counted");
        return;
    }
    QWindow* handle = window.windowHandle();
    const PixelRect piece = window.game().pieceRect(8);
    const QPoint at = window.surface()->mapTo(&window, QPoint(piece.x + 16, piece.y + 48));

    double longestWait = 0;
    double untilCounted = 0;
    int iterations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new stamp for the record file: the next count must read it again.
        const std::filesystem::path file = dir.path() / kRecordFileName;
        if (records > 0) {
            const int fd = ::open(file.c_str(), O_WRONLY);
            ::futimens(fd, nullptr);
            ::close(fd);
        }
        state.ResumeTiming();

        const Clock::time_point start = Clock::now();
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, at);
        const Clock::time_point dropped = Clock::now();
        state.SetIterationTime(Seconds(start, dropped));

        state.PauseTiming();
        // The event loop's pulse while the records are read: any gap is a wait of the thread.
        Clock::time_point last = Clock::now();
        double gap = 0;
        QTimer pulse;
        pulse.setInterval(1);
        QObject::connect(&pulse, &QTimer::timeout, [&] {
            const Clock::time_point now = Clock::now();
            gap = std::max(gap, Seconds(last, now));
            last = now;
        });
        pulse.start();
        QElapsedTimer clock;
        clock.start();
        while (!countShown() && clock.elapsed() < 600000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        pulse.stop();
        longestWait = std::max(longestWait, gap);
        untilCounted += Seconds(dropped, Clock::now());
        ++iterations;
        state.ResumeTiming();
    }
    state.counters["longest_ui_wait_ms"] = longestWait * 1e3;
    state.counters["until_counted_ms"] = iterations > 0 ? untilCounted / iterations * 1e3 : 0;
    state.counters["record_bytes"] = static_cast<double>(records * kRecordSize);
}

BENCHMARK(BM_StartupWithSettings)
    ->DenseRange(0, 3)
    ->ArgName("ini")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OptionChangeWithSettings)
    ->DenseRange(0, 3)
    ->ArgName("ini")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// No history, and a record file of 1 GB (17 895 697 records).
BENCHMARK(BM_DropWhileRecordsAreRead)
    ->Arg(0)
    ->Arg((std::int64_t{1} << 30) / kRecordSize)
    ->ArgName("records")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
} // namespace ostrivan::bench
