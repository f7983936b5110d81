// One drag step: a real mouse move while piece 8 is held, until its frame is painted, against a
// plain rectangle of the same size dragged by the same distance.
#include "BaselineWindow.h"
#include "BenchArgs.h"
#include "DraggedBox.h"
#include "FrameWaiter.h"
#include "HistoryDirectory.h"

#include "app/FormMain.h"
#include "piece_view/PieceControl.h"

#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>

namespace ostrivan::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPiece = 8;
// Each step moves the pointer this far and the next one back, so the piece stays in the tray.
constexpr QPoint kStep{7, 4};
// Inside the held shape's lower-left cell, in the piece's own pixels.
constexpr QPoint kGrip{16, 48};

// Presses `held` at kGrip, times one move per iteration and releases again.
void DragSteps(benchmark::State& state, QWidget& window, QWidget& held)
{
    FrameWaiter waiter(&window);
    window.show();
    if (!waiter.waitForFrame()) {
        state.SkipWithError("the window was not shown");
        return;
    }
    QWindow* const handle = window.windowHandle();
    // Only now is the menu bar laid out above the client area.
    const QPoint grip = held.mapTo(&window, kGrip);
    const QPoint startPos = held.pos();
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
        if (!painted || held.pos() != (out ? startPos + kStep : startPos)) {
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
    DragSteps(state, window, *window.pieceControl(kPiece));
}

void BM_DragBaseline(benchmark::State& state)
{
    const HistoryDirectory dir(static_cast<std::size_t>(state.range(0)));
    FormMain sizes(dir.path());
    const QRect place = sizes.pieceControl(kPiece)->geometry();

    BaselineWindow window;
    auto* box = new DraggedBox(place, window.centralArea());
    DragSteps(state, window, *box);
}

BENCHMARK(BM_DragGame)->Apply(TimedInUs);
BENCHMARK(BM_DragBaseline)->Apply(TimedInUs);

} // namespace
} // namespace ostrivan::bench
