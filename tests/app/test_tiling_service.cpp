// The application's tilings for the board in use and for any other board asked for: made after
// the start, the board in use first, each board's own.
#include "app/TilingService.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace ostrivan::test {
namespace {

// Waits until the service gives this board's tilings, as its receivers would find them.
std::shared_ptr<const Tilings> WaitForTilings(TilingService& service, const BoardShape& shape)
{
    std::shared_ptr<const Tilings> tilings;
    for (int i = 0; i < 1200 && tilings == nullptr; ++i) {
        QSignalSpy ready(&service, &TilingService::ready);
        tilings = service.tilings(shape);
        if (tilings == nullptr)
            ready.wait(100);
    }
    return tilings;
}

// One service a process: the steps run in one test, in order.
TEST(TilingService, MakesTheBoardInUseAfterTheFirstFrameAndOthersOnDemand)
{
    TilingService& service = TilingService::instance();
    EXPECT_EQ(service.board(), kStandardBoard);

    // The board is chosen before the window's first frame: nothing is made before it.
    QSignalSpy changed(&service, &TilingService::ready);
    service.setBoard(kBoard5x12);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(service.board(), kBoard5x12);
    QWidget window;
    window.resize(40, 30);
    service.startAfterFirstPaint(&window);
    QCoreApplication::processEvents();
    EXPECT_EQ(service.tilings(), nullptr);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::shared_ptr<const Tilings> inUse = WaitForTilings(service, kBoard5x12);
    ASSERT_NE(inUse, nullptr);
    EXPECT_EQ(inUse->shape(), kBoard5x12);
    EXPECT_EQ(inUse->size(), 4040u);
    EXPECT_EQ(service.tilings(), inUse);

    // Another board on demand: its own tilings, the board in use's unchanged.
    const std::shared_ptr<const Tilings> square = WaitForTilings(service, kBoard8x8Holed);
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->shape(), kBoard8x8Holed);
    EXPECT_EQ(square->size(), 520u);
    EXPECT_EQ(service.tilings(), inUse);
    EXPECT_EQ(service.tilings(kBoard8x8Holed), square);

    // Choosing a board already made gives its tilings at once, and says so.
    changed.clear();
    service.setBoard(kBoard8x8Holed);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(service.tilings(), square);
    service.setBoard(kBoard8x8Holed);
    EXPECT_EQ(changed.count(), 1);

    // A board not made yet is asked for when chosen: null until its tilings are ready.
    service.setBoard(kStandardBoard);
    const std::shared_ptr<const Tilings> standard = WaitForTilings(service, kStandardBoard);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->size(), 9356u);
    EXPECT_EQ(service.tilings(), standard);
    EXPECT_EQ(service.tilings(kBoard5x12), inUse);
}

} // namespace
} // namespace ostrivan::test
