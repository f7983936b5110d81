/*
 * Draws on small surfaces in one ink and reads the pixels back as a set of coordinates, which is
 * compared with a rectangle of pixels written out by hand. Lines leave out their end point and
 * boxes take in both corners; slanted lines draw nothing. The surface stores only the part drawn
 * on or reserved so far and answers the background colour elsewhere. Drawing also queues changed
 * rectangles, which takeDamage hands over once and forgets.
 */
#include "board/Colour.h"
#include "board/Surface.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace ostrivan {
namespace {

// The two colours must differ, or Inked would count untouched pixels as drawn.
constexpr Colour kBack = RgbColour(1, 2, 3);
constexpr Colour kInk = RgbColour(200, 100, 50);

using Pixels = std::set<std::pair<int, int>>;

Pixels Inked(const Surface& surface)
{
    Pixels inked;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            if (surface.pixel(x, y) == kInk) {
                inked.insert({x, y});
            }
        }
    }
    return inked;
}

// Both corners are included, unlike the end of a line: Line from x = 2 to 7 is expected as Span 2
// to 6.
Pixels Span(int x1, int y1, int x2, int y2)
{
    Pixels pixels;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            pixels.insert({x, y});
        }
    }
    return pixels;
}

struct LineCase
{
    const char* name;
    int x1, y1, x2, y2;
    Pixels expected;
};

class SurfaceLine : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(SurfaceLine, CoversStartButNotEnd)
{
    const LineCase& c = GetParam();
    Surface surface(20, 10, kBack);
    surface.Line(c.x1, c.y1, c.x2, c.y2, kInk);
    EXPECT_EQ(Inked(surface), c.expected);
}

// The end is left out whatever the direction, so a line and its reverse cover different pixels: 2
// to 7 inks 2..6, while 7 to 2 inks 3..7. Clipping keeps this rule: from -5 to 3 only 0..2 remain,
// and from row 8 to 40 only rows 8 and 9.
INSTANTIATE_TEST_SUITE_P(Cases, SurfaceLine,
                         ::testing::Values(LineCase{"rightward", 2, 3, 7, 3, Span(2, 3, 6, 3)},
                                           LineCase{"leftward", 7, 3, 2, 3, Span(3, 3, 7, 3)},
                                           LineCase{"downward", 4, 1, 4, 6, Span(4, 1, 4, 5)},
                                           LineCase{"upward", 4, 6, 4, 1, Span(4, 2, 4, 6)},
                                           LineCase{"single_pixel", 5, 5, 6, 5, Span(5, 5, 5, 5)},
                                           LineCase{"start_equals_end", 5, 5, 5, 5, {}},
                                           LineCase{"clipped_left", -5, 2, 3, 2, Span(0, 2, 2, 2)},
                                           LineCase{"clipped_bottom", 1, 8, 1, 40,
                                                    Span(1, 8, 1, 9)},
                                           LineCase{"wholly_outside", 25, 2, 40, 2, {}},
                                           LineCase{"slanted", 0, 0, 4, 4, {}}),
                         [](const auto& p) { return std::string(p.param.name); });

struct BoxCase
{
    const char* name;
    int x1, y1, x2, y2;
    Pixels expected;
};

class SurfaceBox : public ::testing::TestWithParam<BoxCase>
{
};

TEST_P(SurfaceBox, CoversBothCorners)
{
    const BoxCase& c = GetParam();
    Surface surface(20, 10, kBack);
    surface.Box(c.x1, c.y1, c.x2, c.y2, kInk);
    EXPECT_EQ(Inked(surface), c.expected);
}

// Swapped corners must give the same box as ordered ones, and a box larger than the surface is cut
// to columns 0..19 and rows 0..9.
INSTANTIATE_TEST_SUITE_P(
    Cases, SurfaceBox,
    ::testing::Values(BoxCase{"ordered", 2, 3, 5, 4, Span(2, 3, 5, 4)},
                      BoxCase{"corners_swapped", 5, 4, 2, 3, Span(2, 3, 5, 4)},
                      BoxCase{"one_pixel", 7, 7, 7, 7, Span(7, 7, 7, 7)},
                      BoxCase{"clipped_all_round", -3, -3, 30, 30, Span(0, 0, 19, 9)},
                      BoxCase{"clipped_right", 18, 1, 22, 2, Span(18, 1, 19, 2)},
                      BoxCase{"wholly_outside", -9, -9, -1, -1, {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Surface, StartsInTheBackgroundAndKeepsPixelsAsArgb)
{
    Surface surface(4, 3, RgbColour(10, 20, 30));
    EXPECT_TRUE(surface.stored().empty());
    // Nothing is stored yet, so this read has to be answered from the background colour alone.
    EXPECT_EQ(surface.pixel(3, 2), RgbColour(10, 20, 30));
    surface.Box(3, 2, 3, 2, RgbColour(255, 128, 1));
    EXPECT_EQ(surface.stored(), (PixelRect{3, 2, 1, 1}));
    // One stored pixel of four bytes makes the whole line, although the surface is four pixels
    // wide.
    EXPECT_EQ(surface.bytesPerLine(), 4);
    // The data begins at the stored part's corner, so index 0 is pixel (3, 2), not (0, 0). The
    // value is opaque alpha FF, then red FF, green 80 and blue 01.
    EXPECT_EQ(surface.data()[0], 0xFFFF8001u);
    EXPECT_EQ(surface.pixel(3, 2), RgbColour(255, 128, 1));
    EXPECT_EQ(surface.pixel(0, 0), RgbColour(10, 20, 30));
}

// The stored part grows to hold each new drawing and keeps what it held, wherever the new one
// lies; the pixels read back are those of a surface that stored everything.
TEST(Surface, GrowingKeepsEveryEarlierDrawing)
{
    Surface surface(20, 10, kBack);
    surface.Box(12, 6, 14, 7, kInk);
    surface.Line(2, 1, 6, 1, kInk);
    surface.Line(18, 9, 18, 3, kInk);
    surface.Line(3, 9, 0, 9, kInk);
    Pixels expected = Span(12, 6, 14, 7);
    expected.merge(Span(2, 1, 5, 1));
    expected.merge(Span(18, 4, 18, 9));
    expected.merge(Span(1, 9, 3, 9));
    EXPECT_EQ(Inked(surface), expected);
    // The drawings reach from column 1 (the leftward line stops before 0) to column 18, and from
    // row 1 to row 9, which gives 18 columns and 9 rows.
    EXPECT_EQ(surface.stored(), (PixelRect{1, 1, 18, 9}));
    // Growing also takes in pixels that were never drawn; they must read as background, not as
    // whatever the new storage held.
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            if (!expected.contains({x, y})) {
                ASSERT_EQ(surface.pixel(x, y), kBack) << x << "," << y;
            }
        }
    }
}

TEST(Surface, ReserveTakesInAClippedPartWithoutChangingAPixel)
{
    Surface surface(20, 10, kBack);
    surface.Box(3, 3, 4, 4, kInk);
    // The request spans columns -5..4 and rows 2..31. Clipped, that is columns 0..4 and rows 2..9,
    // and the box drawn before already lies inside it.
    surface.reserve(PixelRect{-5, 2, 10, 30});
    EXPECT_EQ(surface.stored(), (PixelRect{0, 2, 5, 8}));
    EXPECT_EQ(Inked(surface), Span(3, 3, 4, 4));
    // The one rectangle waiting here comes from the box drawn above.
    EXPECT_TRUE(surface.takeDamage().size() == 1) << "reserving draws nothing";
}

struct ChangeCase
{
    const char* name;
    // Chooses the call under test: Box when true, Line when false.
    bool box;
    int x1, y1, x2, y2;
    std::vector<PixelRect> expected;
};

class SurfaceChange : public ::testing::TestWithParam<ChangeCase>
{
};

// The view repaints only what it is told of, so the rectangle must hold every changed pixel and
// nothing off the surface.
TEST_P(SurfaceChange, ReportsTheClippedRectangle)
{
    const ChangeCase& c = GetParam();
    Surface surface(20, 10, kBack);
    ASSERT_TRUE(surface.takeDamage().empty());
    if (c.box) {
        surface.Box(c.x1, c.y1, c.x2, c.y2, kInk);
    } else {
        surface.Line(c.x1, c.y1, c.x2, c.y2, kInk);
    }
    // The first call takes the list and leaves it empty, so the result is kept for the checks
    // below.
    const std::vector<PixelRect> told = surface.takeDamage();
    EXPECT_TRUE(surface.takeDamage().empty()); // each change is told once
    ASSERT_EQ(told.size(), c.expected.size());
    for (std::size_t i = 0; i < told.size(); ++i) {
        EXPECT_EQ(told[i].x, c.expected[i].x);
        EXPECT_EQ(told[i].y, c.expected[i].y);
        EXPECT_EQ(told[i].width, c.expected[i].width);
        EXPECT_EQ(told[i].height, c.expected[i].height);
    }
}

// An empty list means no rectangle at all, not one of zero size. For "line_upward_clipped" the
// line runs from row 30 up to row 6, as row 5 is its excluded end; the surface keeps rows 6..9,
// hence a height of 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, SurfaceChange,
    ::testing::Values(ChangeCase{"box", true, 2, 3, 5, 4, {{2, 3, 4, 2}}},
                      ChangeCase{"box_clipped", true, -3, 8, 2, 12, {{0, 8, 3, 2}}},
                      ChangeCase{"box_outside", true, 30, 0, 35, 5, {}},
                      ChangeCase{"line_leftward", false, 7, 3, 2, 3, {{3, 3, 5, 1}}},
                      ChangeCase{"line_upward_clipped", false, 1, 30, 1, 5, {{1, 6, 1, 4}}},
                      ChangeCase{"line_empty", false, 4, 4, 4, 4, {}},
                      ChangeCase{"slanted", false, -2, -2, 3, 3, {}}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace ostrivan
