#include "TilingsFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

namespace ostrivan::test {
namespace {

TEST(Tilings, Count)
{
    for (unsigned threads : {1u, 15u}) {
        const auto t0 = std::chrono::steady_clock::now();
        auto tilings = MakeTilings(threads);
        const auto t1 = std::chrono::steady_clock::now();
        std::cout << threads << ": " << std::chrono::duration<double, std::milli>(t1 - t0).count() << " ms\n";
        ASSERT_TRUE(tilings);
        EXPECT_EQ(tilings->size(), 9356u);
        std::cout << "placements " << tilings->placements().size() << "\n";
    }
}

} // namespace
} // namespace ostrivan::test
