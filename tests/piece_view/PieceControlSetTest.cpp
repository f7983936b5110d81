#include "piece_view/PieceControlSet.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace ostrivan {
namespace {

constexpr std::int16_t kSize = 20;

void Place(PieceControlModel& control, float left, float top, std::int16_t w, std::int16_t h,
           const PieceCells& cells)
{
    control.setVisible(false);
    control.setWidth((kSize + 1) * w + 10);
    control.setHeight((kSize + 1) * h + 10);
    control.Format(kSize, 10, w, h, RgbColour(1, 2, 3), cells);
    control.UnShadow();
    control.move(left, top);
    control.setVisible(true);
}

std::vector<int> Stacking(const PieceControlSet& set)
{
    return {set.stacking().begin(), set.stacking().end()};
}

TEST(PieceControlSet, TwelveMainWindowControlsStackedInCreationOrder)
{
    const PieceControlSet set;
    EXPECT_EQ(Stacking(set), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(PieceControlSet, FrontAndBack)
{
    PieceControlSet set;
    (void)set.takeDamage();
    set.BringToFront(3);
    EXPECT_EQ(Stacking(set), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 3}));
    set.SendToBack(11);
    EXPECT_EQ(Stacking(set), (std::vector<int>{11, 1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 3}));
    set.BringToFront(3);
    EXPECT_EQ(Stacking(set), (std::vector<int>{11, 1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 3}));
    // Each control that changed place in the stacking is repainted where it lies.
    set[3].setWidth(20);
    set[3].setHeight(20);
    set[11].setWidth(20);
    set[11].setHeight(20);
    (void)set.takeDamage();
    set.SendToBack(11);
    EXPECT_EQ(set.takeDamage(), (std::vector<PixelRect>{set[11].rect()}));
}

class PieceControlSetHit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int n = 1; n <= 12; ++n) {
            set[n].setVisible(false);
        }
        // Piece 12, frontmost, an L whose box's empty upper-right part lies over piece 1.
        // Its box spans 100..152 across, 50..145 down; the cells take column 1 and the bottom
        // of column 2 (x 121..142, y 113..134).
        Place(set[12], 100, 50, 2, 4, {{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 4}}});
        // Piece 1, at the back: one square's worth of piece under that empty part.
        Place(set[1], 121, 50, 1, 1, {{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}});
    }
    PieceControlSet set;
};

TEST_F(PieceControlSetHit, PressGoesToTheFrontmostPieceThatCoversThePoint)
{
    struct Case
    {
        float x, y;
        int piece;
    };
    const Case cases[] = {
        {110, 60, 12},                    // inside the L's upright
        {100, 50, 12},                    // its top-left outline pixel
        {130, 60, 1},                     // the L's empty corner, over piece 1
        {130.9f, 60.5f, 1}, {145, 60, 0}, // the empty corner, over nothing but the window
        {130, 120, 12},                   // the L's foot
        {121, 60, 12},                    // the L's right outline over piece 1's left outline
        {99.5f, 60, 0},                   // just left of the L
    };
    for (const Case& c : cases) {
        EXPECT_EQ(set.PieceAt(c.x, c.y), c.piece) << c.x << "," << c.y;
    }
}

TEST_F(PieceControlSetHit, StackingDecidesWhereTheyOverlap)
{
    EXPECT_EQ(set.PieceAt(121, 60), 12);
    set.BringToFront(1);
    EXPECT_EQ(set.PieceAt(121, 60), 1);
    EXPECT_EQ(set.PieceAt(110, 60), 12);
}

TEST_F(PieceControlSetHit, HiddenPieces)
{
    set[12].setVisible(false);
    EXPECT_EQ(set.PieceAt(121, 60), 1);
    EXPECT_EQ(set.PieceAt(110, 60), 0);
}

} // namespace
} // namespace ostrivan
