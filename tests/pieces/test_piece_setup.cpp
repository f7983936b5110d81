/*
 * Checks the state the game starts from and comes back to: twelve loose pieces at fixed tray
 * corners, nothing selected and an empty board. One table of shapes and corners serves both the
 * start-up test and the new-game test. Several tests read the game's own piece records and the
 * controls on screen side by side, because a change has to reach both. The tests that turn or
 * mirror a piece select it first, since those calls leave an unselected piece alone.
 */
#include "pieces/GameFixture.h"

#include <cmath>
#include <vector>

namespace ostrivan::testing {
namespace {

// The picture lists the rows from the top, with slashes between them. Right and bottom are the
// corner plus the control's size, a pitch of 32 per cell and 10 more for the shadow: the cross
// starts at 470, is three cells wide and ends at 470 + 96 + 10 = 576.
struct TrayCase
{
    int n;
    const char* picture;
    float left;
    float top;
    float right;
    float bottom;
};

// Pictures and extents as laid out for the tray, with a cell size of 31.
constexpr TrayCase kTray[] = {
    {1, ".#. / ### / .#.", 470, 38, 576, 144},  {2, "#####", 13, 258, 183, 300},
    {3, "### / .#. / .#.", 361, 257, 467, 363}, {4, "### / #.#", 192, 260, 298, 334},
    {5, "##. / .#. / .##", 472, 150, 578, 256}, {6, "### / ..# / ..#", 472, 272, 578, 378},
    {7, "##. / .## / ..#", 12, 145, 118, 251},  {8, "...# / ####", 383, 339, 521, 413},
    {9, "..#. / ####", 131, 337, 269, 411},     {10, "..## / ###.", 20, 306, 158, 380},
    {11, ".## / ###", 273, 304, 379, 378},      {12, ".#. / ##. / .##", 11, 32, 117, 138},
};

using PieceSetupTest = GameFixture;

TEST_F(PieceSetupTest, StartUpLaysEveryPieceOutInTheTray)
{
    EXPECT_EQ(game.board.cellSize, 31);
    EXPECT_EQ(game.SelPiece, 0);
    EXPECT_EQ(PieceCountLoose(game), 12);
    for (const TrayCase& t : kTray) {
        SCOPED_TRACE(t.n);
        const PieceInfo& info = game.piece(t.n);
        EXPECT_EQ(Picture(info), t.picture);
        EXPECT_TRUE(RowByRow(info.Shape.cells));
        EXPECT_FALSE(info.OnBoard);
        EXPECT_EQ(info.Color, TestColour(t.n));

        const Shown c = control(t.n);
        EXPECT_EQ(c.left(), t.left);
        EXPECT_EQ(c.top(), t.top);
        EXPECT_EQ(static_cast<float>(c.left() + c.width()), t.right);
        EXPECT_EQ(static_cast<float>(c.top() + c.height()), t.bottom);
        EXPECT_EQ(c.width(), 32 * info.Shape.width + 10);
        EXPECT_EQ(c.height(), 32 * info.Shape.height + 10);
        EXPECT_TRUE(raised(t.n));
        EXPECT_FALSE(shadowShown(t.n));
        EXPECT_EQ(c.colour(), TestColour(t.n));
        // The whole control has to miss the board, including the margin kept for a shadow that is
        // not showing yet.
        EXPECT_FALSE(BoardHit(game.board, c.left(), c.top(), c.width(), c.height()));
    }
}

TEST_F(PieceSetupTest, TrayPiecesDoNotOverlapEachOther)
{
    std::vector<std::pair<float, float>> cellCorners;
    for (int n = 1; n <= kPieceCount; ++n) {
        for (const CellPos& cell : game.piece(n).Shape.cells)
            cellCorners.emplace_back(corner(n).x + static_cast<float>(kPitch * (cell.x - 1)),
                                     corner(n).y + static_cast<float>(kPitch * (cell.y - 1)));
    }
    // Cells are compared rather than controls, because the controls may overlap. Piece 11 reaches
    // x = 379 and piece 3 starts at 361, but the cells at (337, 304) and (361, 257) are 24 apart
    // across and 47 down, which is enough. A distance of exactly 32 passes too: it is what
    // neighbours within one piece have.
    for (std::size_t i = 0; i < cellCorners.size(); ++i) {
        for (std::size_t j = i + 1; j < cellCorners.size(); ++j) {
            const bool apart = std::abs(cellCorners[i].first - cellCorners[j].first) >= 32 ||
                               std::abs(cellCorners[i].second - cellCorners[j].second) >= 32;
            EXPECT_TRUE(apart) << "cells " << i << " and " << j;
        }
    }
}

TEST_F(PieceSetupTest, EachShapeHasItsNumberOfOrientations)
{
    // Turn and mirror each piece through all eight moves; count the distinct shapes seen.
    constexpr int kExpected[kPieceCount] = {1, 2, 4, 4, 4, 4, 4, 8, 8, 8, 8, 8};
    for (int n = 1; n <= kPieceCount; ++n) {
        SCOPED_TRACE(n);
        PointF grip{0, 0};
        grip = SelectHeldAt(game, n, grip);
        std::set<std::set<std::pair<int, int>>> seen;
        for (int mirror = 0; mirror < 2; ++mirror) {
            for (int turn = 0; turn < 4; ++turn) {
                // A set of cell sets counts a repeated shape once, whatever order its cells are
                // listed in. The shape is recorded before each turn; the fourth turn restores the
                // first shape, and the mirror then opens the second round of four.
                seen.insert(CellSet(game.piece(n).Shape.cells));
                PieceRotate(game, n, 0, 0);
            }
            PieceMirror(game, n, 0, 0);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), kExpected[n - 1]);
        PieceRelease(game);
    }
}

TEST_F(PieceSetupTest, NewGameKeepsOrientationsAndClearsEverythingElse)
{
    // Piece 8 turned upright, piece 2 placed, piece 3 lifted off the board, piece 11 left
    // selected over the board, with the controls disabled by a press whose release never came.
    PointF grip{100, 40};
    grip = SelectHeldAt(game, 8, grip);
    PieceRotate(game, 8, 100, 40);
    const PieceInfo turned = game.piece(8);
    ASSERT_TRUE(place(2, SnapOf(1, 1)));
    ASSERT_TRUE(place(3, SnapOf(1, 2)));
    grip = SelectHeldAt(game, 3, grip);
    PieceDragEnd(game);
    ASSERT_TRUE(PieceIsLifted(game));
    // Selecting piece 11 puts piece 3 down again: the lift moved it only 3 pixels up and left, so
    // it snaps back to (1, 2). The reset therefore meets two placed pieces. The drag of piece 11
    // is deliberately not ended.
    grip = SelectHeldAt(game, 11, grip);
    PieceDrag(game, SnapOf(6, 3).x, SnapOf(6, 3).y);
    ASSERT_TRUE(game.piece(3).OnBoard);

    GameReset(game);

    EXPECT_EQ(game.SelPiece, 0);
    EXPECT_EQ(PieceCountLoose(game), 12);
    EXPECT_EQ(game.piece(8).Shape, turned.Shape);
    EXPECT_EQ(game.piece(8).Color, turned.Color);
    EXPECT_EQ(Picture(game.piece(8)), "## / .# / .# / .#");
    EXPECT_EQ(control(8).height(), 138);
    for (const std::uint8_t cell : game.board.cells)
        EXPECT_EQ(cell, 0);
    // Piece 8 is still upright but goes to its usual tray corner, so only left and top are
    // compared; the table's right and bottom hold for the start shape.
    for (const TrayCase& t : kTray) {
        SCOPED_TRACE(t.n);
        EXPECT_EQ(corner(t.n), (PointF{t.left, t.top}));
        EXPECT_FALSE(shadowShown(t.n));
        EXPECT_TRUE(raised(t.n));
    }
    EXPECT_TRUE(piecesTakePresses(true));
}

TEST_F(PieceSetupTest, ShowPlacesThePieceWithOrWithoutItsShadow)
{
    PieceFormat(game, 5);
    EXPECT_EQ(corner(5), (PointF{472, 150}));
    PieceShow(game, 5, 300, 20, true);
    EXPECT_TRUE(shadowShown(5));
    EXPECT_EQ(corner(5), (PointF{300, 20}));
    PieceShow(game, 5, 300, 20, false);
    EXPECT_FALSE(shadowShown(5));
}

TEST_F(PieceSetupTest, AppliedColourSurvivesATurn)
{
    const Colour colour = RgbColour(1, 2, 3);
    EXPECT_TRUE(PieceColorApply(game, 9, colour));
    EXPECT_EQ(game.piece(9).Color, colour);
    EXPECT_EQ(control(9).colour(), colour);

    PointF grip{16, 16};
    grip = SelectHeldAt(game, 9, grip);
    // A turn rewrites the shape and the control's size, and neither may bring back the colour the
    // piece started with.
    PieceRotate(game, 9, 16, 16);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(control(9).colour(), colour);

    PieceInfo info;
    EXPECT_TRUE(PieceInfoGet(game, 9, info));
    EXPECT_EQ(info, game.piece(9));
}

TEST_F(PieceSetupTest, ColourCallsRefusePieceNumbersOutOfRange)
{
    const auto before = game.pieces;
    PieceInfo info;
    // Valid numbers run from 1 to 12, so these are the first one past each end and a negative one.
    for (const int n : {0, 13, -1}) {
        EXPECT_FALSE(PieceInfoGet(game, n, info));
        EXPECT_FALSE(PieceColorApply(game, n, 0));
    }
    EXPECT_EQ(game.pieces, before);
}

} // namespace
} // namespace ostrivan::testing
