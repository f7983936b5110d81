// The enumeration on its worker thread: ready once, and stopped cleanly when its owner goes first.
#include "solver/TilingEnumeration.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace ostrivan::test {
namespace {

TEST(TilingEnumeration, TellsOnceWhenReadyAndKeepsTheSameTilings)
{
    TilingEnumeration enumeration(2);
    EXPECT_EQ(enumeration.tilings(), nullptr);
    std::mutex mutex;
    std::condition_variable woken;
    int calls = 0;
    const auto ready = [&] {
        const std::lock_guard lock(mutex);
        ++calls;
        woken.notify_all();
    };
    enumeration.start(ready);
    enumeration.start(ready);
    std::unique_lock lock(mutex);
    ASSERT_TRUE(woken.wait_for(lock, std::chrono::minutes(2), [&] { return calls > 0; }));
    lock.unlock();
    const std::shared_ptr<const Tilings> tilings = enumeration.tilings();
    ASSERT_NE(tilings, nullptr);
    EXPECT_EQ(tilings->size(), 9356u);
    enumeration.stop();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(enumeration.tilings(), tilings);
}

TEST(TilingEnumeration, GoingMidSearchStopsTheWorkerWithoutTellingAnyone)
{
    std::atomic<int> calls{0};
    for (int i = 0; i < 5; ++i) {
        TilingEnumeration enumeration(1);
        enumeration.start([&] { ++calls; });
    }
    // A search takes far longer than starting and destroying five: none can have finished.
    EXPECT_EQ(calls.load(), 0);
}

} // namespace
} // namespace ostrivan::test
