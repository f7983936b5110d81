// Start-up to the first frame: the game's main window through its real start-up sequence, shown
// and painted, against a bare window of the same client size and menus.
#include "BaselineWindow.h"
#include "BenchArgs.h"
#include "FrameWaiter.h"
#include "HistoryDirectory.h"

#include "app/BoardView.h"
#include "app/FormMain.h"

#include <QCoreApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace ostrivan::bench {
namespace {

using Clock = std::chrono::steady_clock;

struct GameWindow
{
    static std::unique_ptr<FormMain> make(const std::filesystem::path& dir)
    {
        return std::make_unique<FormMain>(dir);
    }
    static QWidget* central(FormMain& w) { return w.surface(); }
};

struct PlainWindow
{
    static std::unique_ptr<BaselineWindow> make(const std::filesystem::path&)
    {
        return std::make_unique<BaselineWindow>();
    }
    static QWidget* central(BaselineWindow& w) { return w.centralArea(); }
};

// One start-up: made, shown, first frame painted and the central area grabbed. Answers the
// grabbed image, or a null one when no frame came.
template <typename Kind> QImage StartOnce(const std::filesystem::path& dir, double* seconds)
{
    const Clock::time_point start = Clock::now();
    auto window = Kind::make(dir);
    FrameWaiter waiter(window.get());
    window->show();
    QImage image;
    if (waiter.waitForFrame()) {
        image = Kind::central(*window)->grab().toImage();
    }
    const Clock::time_point end = Clock::now();
    if (seconds != nullptr) {
        *seconds = std::chrono::duration<double>(end - start).count();
    }
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return image;
}

template <typename Kind> void Startup(benchmark::State& state)
{
    const auto records = static_cast<std::size_t>(state.range(0));
    const HistoryDirectory dir(records);
    // The first window of a process pays for loading fonts and styles; neither side is charged.
    StartOnce<Kind>(dir.path(), nullptr);
    for (auto _ : state) {
        double seconds = 0;
        const QImage image = StartOnce<Kind>(dir.path(), &seconds);
        // The top-left pixel is window background on both sides.
        if (image.isNull() || image.pixel(0, 0) != qRgb(0, 128, 0)) {
            state.SkipWithError("the first frame was not painted");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.SetComplexityN(ComplexityN(state));
}

void BM_StartupGame(benchmark::State& state)
{
    Startup<GameWindow>(state);
}
void BM_StartupBaseline(benchmark::State& state)
{
    Startup<PlainWindow>(state);
}

BENCHMARK(BM_StartupGame)->Apply(TimedInMs);
BENCHMARK(BM_StartupBaseline)->Apply(TimedInMs);

} // namespace
} // namespace ostrivan::bench
