/*
 * Checks DisjointUnion in two ways: small layouts with the exact rectangle list expected, and
 * random ones compared pixel by pixel. For the random ones, input and result are both counted into
 * a 40 x 40 field, so the check does not depend on how the union is cut up. The table does fix the
 * cut: bands run top to bottom, runs left to right.
 */
#include "board/RectUnion.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace ostrivan {
namespace {

constexpr int kSide = 40;

// How many of `rects` cover each pixel of a kSide x kSide field (rectangles may stick out).
std::vector<int> Coverage(const std::vector<PixelRect>& rects)
{
    std::vector<int> count(kSide * kSide, 0);
    for (const PixelRect& r : rects) {
        // Clamping keeps the index inside the field: x = -5 with width 8 counts columns 0 to 2
        // only.
        for (int y = std::max(r.y, 0); y < std::min(r.y + r.height, kSide); ++y) {
            for (int x = std::max(r.x, 0); x < std::min(r.x + r.width, kSide); ++x)
                ++count[static_cast<std::size_t>(y * kSide + x)];
        }
    }
    return count;
}

// The union covers exactly the pixels some input covers, each once.
void ExpectExactDisjointUnion(const std::vector<PixelRect>& input)
{
    const std::vector<PixelRect> out = DisjointUnion(input);
    const std::vector<int> in = Coverage(input);
    const std::vector<int> got = Coverage(out);
    for (std::size_t i = 0; i < in.size(); ++i) {
        ASSERT_EQ(got[i], in[i] > 0 ? 1 : 0) << "pixel " << i % kSide << "," << i / kSide;
    }
    for (const PixelRect& r : out)
        EXPECT_FALSE(r.empty());
}

TEST(DisjointUnion, NothingGivesNothing)
{
    EXPECT_TRUE(DisjointUnion({}).empty());
    // A zero width, a zero height and a negative width each make a rectangle empty.
    const std::vector<PixelRect> empties{{3, 3, 0, 5}, {1, 1, 4, 0}, {2, 2, -1, 3}};
    EXPECT_TRUE(DisjointUnion(empties).empty());
}

struct UnionCase
{
    const char* name;
    std::vector<PixelRect> input;
    std::vector<PixelRect> expected;
};

class DisjointUnionCases : public ::testing::TestWithParam<UnionCase>
{
};

TEST_P(DisjointUnionCases, MergesBandsAndRuns)
{
    EXPECT_EQ(DisjointUnion(GetParam().input), GetParam().expected);
}

// In "two_columns_then_one" rows 0 and 1 hold two runs and rows 2 and 3 one, so the left column is
// split at y = 2.
INSTANTIATE_TEST_SUITE_P(
    Table, DisjointUnionCases,
    ::testing::Values(
        UnionCase{"one", {{2, 3, 4, 5}}, {{2, 3, 4, 5}}},
        UnionCase{"inside_another", {{0, 0, 10, 10}, {2, 2, 3, 3}}, {{0, 0, 10, 10}}},
        UnionCase{"side_by_side_touching", {{0, 0, 4, 6}, {4, 0, 3, 6}}, {{0, 0, 7, 6}}},
        UnionCase{"stacked_same_columns", {{1, 0, 5, 2}, {1, 2, 5, 3}}, {{1, 0, 5, 5}}},
        UnionCase{"gap_between_bands", {{0, 0, 3, 2}, {0, 4, 3, 2}}, {{0, 0, 3, 2}, {0, 4, 3, 2}}},
        UnionCase{"ell", {{0, 0, 2, 6}, {0, 4, 6, 2}}, {{0, 0, 2, 4}, {0, 4, 6, 2}}},
        UnionCase{"two_columns_then_one",
                  {{0, 0, 2, 4}, {5, 0, 2, 2}},
                  {{0, 0, 2, 2}, {5, 0, 2, 2}, {0, 2, 2, 2}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(DisjointUnion, RandomOverlapsAreCoveredExactlyOnce)
{
    std::mt19937 random(20261220u);
    std::uniform_int_distribution<int> place(-5, kSide - 1);
    // Zero is included, so empty rectangles are mixed in with the others.
    std::uniform_int_distribution<int> extent(0, 15);
    std::uniform_int_distribution<int> count(1, 30);
    for (int round = 0; round < 200; ++round) {
        std::vector<PixelRect> input(static_cast<std::size_t>(count(random)));
        for (PixelRect& r : input)
            r = {place(random), place(random), extent(random), extent(random)};
        ExpectExactDisjointUnion(input);
        // A failed ASSERT_EQ returns from the helper only, so the loop has to stop itself.
        if (HasFatalFailure())
            return;
    }
}

} // namespace
} // namespace ostrivan
