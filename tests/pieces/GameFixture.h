#pragma once

#include "pieces/Pieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ostrivan::testing {

// Geometry worked out by hand for the main window's layout: board corner 128, 40, pitch 32.
inline constexpr float kBoardLeft = 128;
inline constexpr float kBoardTop = 40;
inline constexpr int kPitch = 32;

inline PointF SnapOf(int column, int row)
{
    return {kBoardLeft + static_cast<float>(kPitch * (column - 1)),
            kBoardTop + static_cast<float>(kPitch * (row - 1))};
}

inline Colour TestColour(int n)
{
    return RgbColour(17 * n, 200 - 9 * n, 3 * n + 40);
}

// A hand-made packing of the twelve pieces: every piece exactly five times.
inline constexpr CellArray kSolution = {
    2, 3, 6,  6,  6,  4,  4, 1,  8,  8,  //
    2, 3, 3,  3,  6,  4,  1, 1,  1,  8,  //
    2, 3, 10, 10, 6,  4,  4, 1,  12, 8,  //
    2, 5, 5,  10, 10, 10, 7, 12, 12, 8,  //
    2, 5, 11, 11, 11, 7,  7, 9,  12, 12, //
    5, 5, 11, 11, 7,  7,  9, 9,  9,  9,  //
};

// Rows top first, separated by " / ": # a cell of the piece, . an empty place of the box.
inline std::string Picture(const PieceInfo& info)
{
    std::string rows;
    for (int y = 1; y <= info.Shape.height; ++y) {
        if (y > 1)
            rows += " / ";
        for (int x = 1; x <= info.Shape.width; ++x) {
            const bool filled = std::any_of(info.Shape.cells.begin(), info.Shape.cells.end(),
                                            [&](const CellPos& c) { return c.x == x && c.y == y; });
            rows += filled ? '#' : '.';
        }
    }
    return rows;
}

inline std::set<std::pair<int, int>> CellSet(const PieceCells& cells)
{
    std::set<std::pair<int, int>> set;
    for (const CellPos& c : cells)
        set.emplace(c.x, c.y);
    return set;
}

inline bool RowByRow(const PieceCells& cells)
{
    return std::is_sorted(cells.begin(), cells.end(), [](const CellPos& a, const CellPos& b) {
        return std::pair(a.y, a.x) < std::pair(b.y, b.x);
    });
}

// Selects piece n held at `grip` as a press on it does; the grip as the selection leaves it.
inline PointF SelectHeldAt(GameState& game, int n, PointF grip)
{
    game.GripX = grip.x;
    game.GripY = grip.y;
    PieceSelect(game, n);
    return {game.GripX, game.GripY};
}

// A started game: colours filled in, the board drawn, the pieces in the tray.
class GameFixture : public ::testing::Test
{
protected:
    GameFixture()
    {
        for (int n = 1; n <= kPieceCount; ++n)
            colours[static_cast<std::size_t>(n - 1)] = TestColour(n);
        BoardInit(game.board);
        PieceInit(game, colours);
        GameReset(game);
    }

    // Piece n as the screen shows it: where its picture lies and how it looks.
    struct Shown
    {
        float x = 0;
        float y = 0;
        PixelRect rect;
        PieceLook look;
        float left() const { return x; }
        float top() const { return y; }
        int width() const { return rect.width; }
        int height() const { return rect.height; }
        Colour colour() const { return look.colour; }
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    Shown control(int n) const
    {
        return {game.piece(n).Left, game.piece(n).Top, game.pieceRect(n), game.pieceLook(n)};
    }
    // Everything the screen shows of the pieces, with their stacking.
    std::vector<Shown> screen() const
    {
        std::vector<Shown> all;
        for (const std::int16_t n : game.stacking())
            all.push_back(control(n));
        return all;
    }
    PointF corner(int n) const { return {game.piece(n).Left, game.piece(n).Top}; }

    bool shadowShown(int n) const { return game.pieceLook(n).shadowed; }
    // Raised while any bevel bar shows; a flat piece shows none.
    bool raised(int n) const { return game.pieceLook(n).raised; }
    // No drag under way: a press reaches the piece beneath it.
    bool piecesTakePresses(bool take) const { return game.Dragging != take; }
    int frontPiece() const { return game.stacking().back(); }
    int backPiece() const { return game.stacking().front(); }

    // The grip at the middle of the piece's first cell, so the press lies on the piece.
    PointF firstCellGrip(int n) const
    {
        const CellPos c = game.piece(n).Shape.cells[0];
        return {static_cast<float>(kPitch * (c.x - 1) + 16),
                static_cast<float>(kPitch * (c.y - 1) + 16)};
    }

    // Picks piece n up, puts its corner at `to` and lets it go as the release would.
    bool place(int n, PointF to)
    {
        SelectHeldAt(game, n, firstCellGrip(n));
        PieceDrag(game, to.x, to.y);
        PieceDragEnd(game);
        const bool placed = PieceDrop(game, to.x + 10, to.y + 10).has_value();
        PieceRelease(game);
        return placed;
    }

    std::array<Colour, kPieceCount> colours{};
    GameState game;
};

} // namespace ostrivan::testing
