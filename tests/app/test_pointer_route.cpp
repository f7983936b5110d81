#include "app/PointerRoute.h"

#include "app/MouseCodes.h"
#include "pieces/Pieces.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace ostrivan {
namespace {

constexpr std::int16_t kSize = 20;
constexpr int kLeft = mouse::kLeft;
constexpr int kRight = mouse::kRight;
constexpr PieceCells kLCells{{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 4}}};
constexpr PieceCells kOneSquare{{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}};

// One event as it was raised: by piece n (in its coordinates) or by the window (n = 0).
struct Seen
{
    char what; // 'D' down, 'M' move, 'U' up, 'C' click
    int piece;
    float x = 0;
    float y = 0;
    friend bool operator==(const Seen&, const Seen&) = default;
    friend void PrintTo(const Seen& s, std::ostream* os)
    {
        *os << s.what << s.piece << "(" << s.x << ", " << s.y << ")";
    }
};

// Pieces in a window, driven by pointer events in window coordinates: what the one
// view hands the router, with the buttons held after each event.
class PointerRouteTest : public ::testing::Test
{
protected:
    // Lays piece n out the way the game does, 20-pixel cells, at (left, top), in front.
    void addPiece(int n, float left, float top, std::int16_t w, std::int16_t h,
                  const PieceCells& cells)
    {
        game.board.cellSize = kSize;
        game.piece(n).Shape = PieceShape{w, h, cells};
        PieceRaisedSet(game, n, true);
        PieceShadowSet(game, n, false);
        PiecePlace(game, n, left, top);
        PieceToFront(game, n);
    }

    void press(float x, float y, int button = kLeft)
    {
        m_held |= button;
        note('D', route.press(game, button, m_held, x, y));
    }
    void move(float x, float y) { note('M', route.move(game, m_held, x, y)); }
    void release(float x, float y, int button = kLeft)
    {
        m_held &= ~button;
        const PointerRoute::Raised r = route.release(game, button, m_held, x, y);
        note('U', r);
        if (r.click)
            seen.push_back({'C', r.piece});
    }
    void click(float x, float y, int button = kLeft)
    {
        press(x, y, button);
        release(x, y, button);
    }

    // What piece n raised; for the window, n = 0.
    std::vector<Seen> raisedBy(int n) const
    {
        std::vector<Seen> out;
        for (const Seen& s : seen) {
            if (s.piece == n)
                out.push_back(s);
        }
        return out;
    }

    GameState game;
    PointerRoute route;
    std::vector<Seen> seen;

private:
    void note(char what, const PointerRoute::Raised& r)
    {
        seen.push_back({what, r.piece, r.x, r.y});
    }

    int m_held = 0;
};

TEST_F(PointerRouteTest, EmptyCornerPassesThePressToWhatLiesBeneath)
{
    // One square's worth of piece under the L's empty corner (the L's box spans x 30..81).
    addPiece(1, 60, 20, 1, 1, kOneSquare);
    addPiece(2, 30, 20, 2, 4, kLCells);

    click(65, 25);
    EXPECT_EQ(seen, (std::vector<Seen>{{'D', 1, 5, 5}, {'U', 1, 5, 5}, {'C', 1}}));

    // Further into the empty corner nothing but the window lies beneath.
    seen.clear();
    click(75, 60);
    EXPECT_EQ(seen, (std::vector<Seen>{{'D', 0, 75, 60}, {'U', 0, 75, 60}}));

    // On the L itself the L takes it, in its own coordinates.
    seen.clear();
    press(40, 30);
    EXPECT_EQ(seen, (std::vector<Seen>{{'D', 2, 10, 10}}));
}

TEST_F(PointerRouteTest, FlatPieceTakesNoPressOnItsFormerBevel)
{
    addPiece(2, 30, 20, 2, 4, kLCells);
    click(30 + 23, 20 + 30);
    EXPECT_EQ(raisedBy(2).size(), 3u);
    PieceRaisedSet(game, 2, false);
    click(30 + 23, 20 + 30);
    EXPECT_EQ(raisedBy(2).size(), 3u);
    EXPECT_EQ(raisedBy(0).size(), 2u);
}

TEST_F(PointerRouteTest, TheShadowIsPartOfTheHitArea)
{
    addPiece(2, 30, 20, 2, 4, kLCells);
    const float x = 30 + 28;
    const float y = 20 + 12; // beside the upright: shadow when shadowed, else nothing
    PieceShadowSet(game, 2, true);
    click(x, y);
    EXPECT_EQ(raisedBy(2).size(), 3u);
    PieceShadowSet(game, 2, false);
    click(x, y);
    EXPECT_EQ(raisedBy(2).size(), 3u);
    EXPECT_EQ(raisedBy(0).size(), 2u);
}

TEST_F(PointerRouteTest, RightPressAndReleaseRaiseNoClick)
{
    addPiece(2, 30, 20, 2, 4, kLCells);
    click(40, 50, kRight);
    EXPECT_EQ(seen, (std::vector<Seen>{{'D', 2, 10, 30}, {'U', 2, 10, 30}}));
}

TEST_F(PointerRouteTest, MovesWithAButtonHeldStayWithThePiece)
{
    addPiece(2, 30, 20, 2, 4, kLCells);
    press(40, 50);
    move(45, 52);
    move(200, 150); // off the piece: the press still belongs to it
    release(200, 150);
    EXPECT_EQ(seen,
              (std::vector<Seen>{
                  {'D', 2, 10, 30}, {'M', 2, 15, 32}, {'M', 2, 170, 130}, {'U', 2, 170, 130}}));
}

TEST_F(PointerRouteTest, ADragStartedByThePressSendsTheRestToTheWindow)
{
    addPiece(2, 30, 20, 2, 4, kLCells);
    press(40, 50);
    game.Dragging = true; // as the game's handler of the press does
    move(45, 60);
    move(200, 150);
    release(200, 150);
    EXPECT_EQ(seen,
              (std::vector<Seen>{
                  {'D', 2, 10, 30}, {'M', 0, 45, 60}, {'M', 0, 200, 150}, {'U', 0, 200, 150}}));

    // During the drag a press on it goes to the window as well, and so do moves over it.
    seen.clear();
    move(41, 51);
    click(41, 51);
    EXPECT_EQ(seen, (std::vector<Seen>{{'M', 0, 41, 51}, {'D', 0, 41, 51}, {'U', 0, 41, 51}}));

    // Once the drag is over, it raises its events once more.
    game.Dragging = false;
    seen.clear();
    click(42, 52);
    EXPECT_EQ(seen, (std::vector<Seen>{{'D', 2, 12, 32}, {'U', 2, 12, 32}, {'C', 2}}));
}

TEST_F(PointerRouteTest, ADragEndedBeforeTheReleaseStillLeavesTheReleaseToTheWindow)
{
    addPiece(2, 30, 20, 2, 4, kLCells);
    press(40, 50);
    game.Dragging = true;
    move(44, 54);
    game.Dragging = false;
    move(46, 56);
    release(46, 56);
    EXPECT_EQ(raisedBy(2).size(), 1u);
    EXPECT_EQ(raisedBy(0),
              (std::vector<Seen>{{'M', 0, 44, 54}, {'M', 0, 46, 56}, {'U', 0, 46, 56}}));
}

TEST_F(PointerRouteTest, ASecondButtonGoesWhereTheFirstPressWent)
{
    addPiece(1, 60, 20, 1, 1, kOneSquare);
    addPiece(2, 30, 20, 2, 4, kLCells);
    press(40, 50);         // on the L
    press(65, 25, kRight); // over the square, but the L holds the press
    release(65, 25, kRight);
    release(65, 25);
    for (const Seen& s : seen)
        EXPECT_EQ(s.piece, 2) << s.what;
}

} // namespace
} // namespace ostrivan
