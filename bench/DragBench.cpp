// One drag step: a real mouse move while piece 8 is held, until its frame is painted, against a
// plain rectangle of the same size dragged by the same distance.
#include "BaselineWindow.h"
#include "BenchArgs.h"
#include "DraggedBox.h"
#include "FrameWaiter.h"
#include "HistoryDirectory.h"

#include "app/BoardView.h"
#include "app/FormMain.h"

#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace ostrivan::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPiece = 8;
// Each step moves the pointer this far and the next one back, so the piece stays in the tray.
constexpr QPoint kStep{7, 4};
// Inside the held shape's lower-left cell, in the piece's own pixels.
constexpr QPoint kGrip{16, 48};

// Presses the held thing at kGrip, times one move per iteration and releases again. `area` is
// the widget it lies on, `held` where it lies there.
void DragSteps(benchmark::State& state, QWidget& window, QWidget& area,
               const std::function<QPoint()>& held)
{
    FrameWaiter waiter(&window);
    window.show();
    if (!waiter.waitForFrame()) {
        state.SkipWithError("the window was not shown");
        return;
    }
    QWindow* const handle = window.windowHandle();
    // Only now is the menu bar laid out above the client area.
    const QPoint startPos = held();
    const QPoint grip = area.mapTo(&window, startPos + kGrip);
    QTest::mouseMove(handle, grip);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, grip);
    QCoreApplication::processEvents();

    bool out = false;
    for (auto _ : state) {
        out = !out;
        const QPoint to = out ? grip + kStep : grip;
        const int before = waiter.paints();
        const Clock::time_point start = Clock::now();
        QTest::mouseMove(handle, to);
        const bool painted = waiter.waitForPaintAfter(before);
        const Clock::time_point end = Clock::now();
        if (!painted || held() != (out ? startPos + kStep : startPos)) {
            state.SkipWithError("the held widget did not follow the pointer");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, out ? grip + kStep : grip);
    QCoreApplication::processEvents();
    state.SetComplexityN(ComplexityN(state));
}

void BM_DragGame(benchmark::State& state)
{
    const HistoryDirectory dir(static_cast<std::size_t>(state.range(0)));
    FormMain window(dir.path());
    const GameState& game = window.game();
    DragSteps(state, window, *window.surface(), [&game] {
        const PixelRect r = game.pieceRect(kPiece);
        return QPoint(r.x, r.y);
    });
}

void BM_DragBaseline(benchmark::State& state)
{
    const HistoryDirectory dir(static_cast<std::size_t>(state.range(0)));
    FormMain sizes(dir.path());
    const PixelRect r = sizes.game().pieceRect(kPiece);
    const QRect place(r.x, r.y, r.width, r.height);

    BaselineWindow window;
    auto* box = new DraggedBox(place, window.centralArea());
    DragSteps(state, window, *window.centralArea(), [box] { return box->pos(); });
}

BENCHMARK(BM_DragGame)->Apply(TimedInUs);
BENCHMARK(BM_DragBaseline)->Apply(TimedInUs);

} // namespace
} // namespace ostrivan::bench
