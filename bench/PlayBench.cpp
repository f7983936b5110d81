// One key move and one hint on the real main window, each up to its painted frame: a move by
// keys against the mouse's drag of the same piece by the same cell, a hint against an undo of
// the same one piece.
#include "FrameWaiter.h"
#include "HistoryDirectory.h"

#include "app/BoardView.h"
#include "app/FormMain.h"
#include "app/TilingService.h"
#include "pieces/Pieces.h"

#include <QAction>
#include <QTest>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>

namespace ostrivan::bench {
namespace {

using Clock = std::chrono::steady_clock;

bool Shown(benchmark::State& state, FormMain& window, FrameWaiter& waiter)
{
    window.show();
    if (!waiter.waitForFrame()) {
        state.SkipWithError("the window was not shown");
        return false;
    }
    return true;
}

// Piece 2, chosen by Tab, moved a cell right and back by the arrows, one key an iteration.
void BM_KeyMoveGame(benchmark::State& state)
{
    const HistoryDirectory dir(0);
    FormMain window(dir.path());
    FrameWaiter waiter(&window);
    if (!Shown(state, window, waiter))
        return;
    BoardView* view = window.surface();
    QTest::keyClick(view, Qt::Key_Tab);
    QTest::keyClick(view, Qt::Key_Tab);
    const int left = window.game().pieceRect(2).x;
    bool out = false;
    for (auto _ : state) {
        out = !out;
        const int before = waiter.paints();
        const Clock::time_point start = Clock::now();
        QTest::keyClick(view, out ? Qt::Key_Right : Qt::Key_Left);
        const bool painted = waiter.waitForPaintAfter(before);
        const Clock::time_point end = Clock::now();
        if (!painted || window.game().pieceRect(2).x != (out ? left + 32 : left)) {
            state.SkipWithError("the piece did not follow the key");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    QTest::keyClick(view, Qt::Key_Return);
}

// The same piece dragged a cell right and back by the mouse, one move an iteration.
void BM_KeyMoveMouseBaseline(benchmark::State& state)
{
    const HistoryDirectory dir(0);
    FormMain window(dir.path());
    FrameWaiter waiter(&window);
    if (!Shown(state, window, waiter))
        return;
    QWindow* const handle = window.windowHandle();
    const PixelRect r = window.game().pieceRect(2);
    const QPoint grip = window.surface()->mapTo(&window, QPoint(r.x + 16, r.y + 16));
    QTest::mouseMove(handle, grip);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, grip);
    QCoreApplication::processEvents();
    bool out = false;
    for (auto _ : state) {
        out = !out;
        const int before = waiter.paints();
        const Clock::time_point start = Clock::now();
        QTest::mouseMove(handle, out ? grip + QPoint(32, 0) : grip);
        const bool painted = waiter.waitForPaintAfter(before);
        const Clock::time_point end = Clock::now();
        if (!painted) {
            state.SkipWithError("nothing was painted");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, out ? grip + QPoint(32, 0) : grip);
    QCoreApplication::processEvents();
}

// Times the item `timed` up to its frame; `back` (untimed) returns to the position before.
void TimeItem(benchmark::State& state, FormMain& window, FrameWaiter& waiter, const char* timed,
              const char* back)
{
    auto* item = window.findChild<QAction*>(QString::fromLatin1(timed));
    auto* undo = window.findChild<QAction*>(QString::fromLatin1(back));
    // The hint waits for every tiling: the search runs once per process, after the first paint.
    if (!QTest::qWaitFor([item] { return item->isEnabled(); }, 300000)) {
        state.SkipWithError("the item never became available");
        return;
    }
    for (auto _ : state) {
        const int before = waiter.paints();
        const Clock::time_point start = Clock::now();
        item->trigger();
        const bool painted = waiter.waitForPaintAfter(before);
        const Clock::time_point end = Clock::now();
        if (!painted || PieceCountLoose(window.game()) != kPieceCount - 1) {
            state.SkipWithError("the item laid no piece");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        undo->trigger();
        (void)waiter.waitForPaintAfter(waiter.paints());
    }
}

void BM_HintGame(benchmark::State& state)
{
    const HistoryDirectory dir(0);
    FormMain window(dir.path());
    FrameWaiter waiter(&window);
    if (Shown(state, window, waiter))
        TimeItem(state, window, waiter, "MenuHint", "MenuUndo");
}

// The same piece laid again by redo, timed, and taken back by undo, untimed.
void BM_HintUndoBaseline(benchmark::State& state)
{
    const HistoryDirectory dir(0);
    FormMain window(dir.path());
    FrameWaiter waiter(&window);
    if (!Shown(state, window, waiter))
        return;
    auto* hint = window.findChild<QAction*>(QStringLiteral("MenuHint"));
    if (!QTest::qWaitFor([hint] { return hint->isEnabled(); }, 300000)) {
        state.SkipWithError("the hint never became available");
        return;
    }
    hint->trigger();
    window.findChild<QAction*>(QStringLiteral("MenuUndo"))->trigger();
    QCoreApplication::processEvents();
    TimeItem(state, window, waiter, "MenuRedo", "MenuUndo");
}

void Once(benchmark::internal::Benchmark* b)
{
    b->UseManualTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_KeyMoveGame)->Apply(Once);
BENCHMARK(BM_KeyMoveMouseBaseline)->Apply(Once);
BENCHMARK(BM_HintGame)->Apply(Once);
BENCHMARK(BM_HintUndoBaseline)->Apply(Once);

} // namespace
} // namespace ostrivan::bench
