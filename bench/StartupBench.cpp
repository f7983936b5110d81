// Start-up to the first frame: the game's main window through its real start-up sequence, shown
// and painted, against a bare window of the same client size and menus.
#include "BaselineWindow.h"
#include "BenchArgs.h"
#include "FrameWaiter.h"
#include "HistoryDirectory.h"

#include "app/BoardView.h"
#include "app/FormMain.h"
#include "app/LanguageMenu.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include <sys/resource.h>

namespace ostrivan::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Page faults of the process so far. A start-up that finds no freed heap pages to reuse takes
// its window buffers fresh from the kernel, one fault per page; which side is lucky depends on
// what ran before in the process, so each figure reports how many it took.
long PageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// As the game's main() starts: the stored language put in use (its translators loaded by the
// first start of the process only), then the window.
struct GameWindow
{
    static std::unique_ptr<FormMain> make(const std::filesystem::path& dir)
    {
        UseStoredLanguage(dir);
        return std::make_unique<FormMain>(dir);
    }
    static QWidget* central(FormMain& w) { return w.surface(); }
};

// The same in English: every text of the window comes from the translation.
struct EnglishGameWindow
{
    static std::unique_ptr<FormMain> make(const std::filesystem::path& dir)
    {
        Translations::instance().use(Language::English);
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
template <typename Kind>
QImage StartOnce(const std::filesystem::path& dir, double* seconds, long* faults = nullptr)
{
    const long faultsBefore = PageFaults();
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
    if (faults != nullptr) {
        *faults += PageFaults() - faultsBefore;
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
    long faults = 0;
    for (auto _ : state) {
        double seconds = 0;
        const QImage image = StartOnce<Kind>(dir.path(), &seconds, &faults);
        // The top-left pixel is window background on both sides.
        if (image.isNull() || image.pixel(0, 0) != qRgb(0, 128, 0)) {
            state.SkipWithError("the first frame was not painted");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
    state.SetComplexityN(ComplexityN(state));
}

void BM_StartupGame(benchmark::State& state)
{
    Startup<GameWindow>(state);
}
void BM_StartupGameEnglish(benchmark::State& state)
{
    Startup<EnglishGameWindow>(state);
    Translations::instance().use(Language::Japanese);
}
void BM_StartupBaseline(benchmark::State& state)
{
    Startup<PlainWindow>(state);
}

BENCHMARK(BM_StartupGame)->Apply(TimedInMs);
BENCHMARK(BM_StartupGameEnglish)->Apply(TimedInMs);
BENCHMARK(BM_StartupBaseline)->Apply(TimedInMs);

} // namespace
} // namespace ostrivan::bench
