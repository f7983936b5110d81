#pragma once

#include "board/Board.h"
#include "board/BoardDrawing.h"
#include "board/BoardGeometry.h"
#include "board/Colour.h"
#include "support/FilledPicture.h"
#include "support/StandardBoard.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <string>

namespace ostrivan::testing {

// The board as the main window lays it out, written out by hand so the tests do not borrow the
// arithmetic they check.
inline constexpr int kLeft = 128;
inline constexpr int kTop = 40;
inline constexpr int kCell = 31;
inline constexpr int kPitch = 32;
inline constexpr int kWidth = 321;
inline constexpr int kHeight = 193;
inline constexpr int kSurfaceWidth = 589;
inline constexpr int kSurfaceHeight = 428;

struct FreshBoard
{
    BoardState board;

    FreshBoard()
    {
        BoardInit(board);
        BoardClear(board);
    }
};

// What the window shows of the board beneath the pieces.
inline FilledPicture Picture(const BoardState& board)
{
    FilledPicture picture(kSurfaceWidth, kSurfaceHeight, colours::kWindowBackground);
    picture.fill(BoardDrawing(board));
    return picture;
}

// What a pixel of the window shows after BoardInit and BoardClear, from the frame and grid rules
// and the outline along the board rectangle's outermost pixels, which hides the outer grid lines.
inline Colour EmptyPicture(int x, int y)
{
    const int right = kLeft + kWidth;  // 449, the fill's extra column
    const int bottom = kTop + kHeight; // 233, the fill's extra row
    const bool inRectangle = x >= kLeft && x < right && y >= kTop && y < bottom;
    if (inRectangle && (x == kLeft || x == right - 1 || y == kTop || y == bottom - 1))
        return colours::kWindowText;
    if (x >= kLeft && x <= right && y >= kTop && y <= bottom) {
        const bool onVertical = (x - kLeft) % kPitch == 0 && x < right && y < bottom;
        const bool onHorizontal = (y - kTop) % kPitch == 0 && y < bottom && x < right;
        return onVertical || onHorizontal ? colours::kGridLine : colours::kEmptyCell;
    }
    for (const int d : {3, 4}) {
        const int x0 = kLeft - d;
        const int x1 = right + d;
        const int y0 = kTop - d;
        const int y1 = bottom + d;
        if (x == x1 && y == y1) {
            continue; // each line stops short of its end point
        }
        if ((y == y0 && x >= x0 && x < x1) || (x == x0 && y >= y0 && y < y1)) {
            return colours::kFrameLight;
        }
        if ((y == y1 && x >= x0 && x < x1) || (x == x1 && y >= y0 && y < y1)) {
            return colours::kFrameDark;
        }
    }
    return colours::kWindowBackground;
}

// The cell whose interior holds pixel (x, y), with the pixel's offset inside it; false for grid
// lines and everything off the board.
inline bool InteriorOf(int x, int y, int& column, int& row, int& dx, int& dy)
{
    if (x <= kLeft || y <= kTop) {
        return false;
    }
    column = (x - kLeft) / kPitch + 1;
    row = (y - kTop) / kPitch + 1;
    dx = (x - kLeft) % kPitch - 1;
    dy = (y - kTop) % kPitch - 1;
    return column <= kColumns && row <= kRows && dx >= 0 && dy >= 0;
}

inline bool Occupied(const CellArray& cells, int column, int row)
{
    return CellOnBoard(column, row) && cells[static_cast<std::size_t>(CellOffset(column, row))];
}

// Seen from the cell that receives them: bands reach three pixels into a cell from the occupied
// cell on its left, the one above, and (the corner square) the one above-left.
inline bool UnderBand(const CellArray& cells, int column, int row, int dx, int dy)
{
    return (dx < 3 && Occupied(cells, column - 1, row)) ||
           (dy < 3 && Occupied(cells, column, row - 1)) ||
           (dx < 3 && dy < 3 && Occupied(cells, column - 1, row - 1));
}

inline std::string Describe(int x, int y, Colour got, Colour want)
{
    std::ostringstream out;
    out << "pixel (" << x << ", " << y << ") is " << ColourRed(got) << "," << ColourGreen(got)
        << "," << ColourBlue(got) << ", expected " << ColourRed(want) << "," << ColourGreen(want)
        << "," << ColourBlue(want);
    return out.str();
}

// Checks the picture against the cell array alone: every empty cell shows exactly the bands its
// occupied neighbours cast, occupied cells are not looked at (their controls hide them), and
// every other pixel is as after BoardClear. Empty when all is well, else the first mismatch.
inline std::string CheckPicture(const CellArray& cells, const FilledPicture& surface, int x0 = 0,
                                int y0 = 0, int x1 = kSurfaceWidth - 1, int y1 = kSurfaceHeight - 1)
{
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            int column = 0;
            int row = 0;
            int dx = 0;
            int dy = 0;
            Colour want = EmptyPicture(x, y);
            if (InteriorOf(x, y, column, row, dx, dy)) {
                if (Occupied(cells, column, row)) {
                    continue;
                }
                want = UnderBand(cells, column, row, dx, dy) ? colours::kBand : colours::kEmptyCell;
            }
            const Colour got = surface.pixel(x, y);
            if (got != want) {
                return Describe(x, y, got, want);
            }
        }
    }
    return {};
}

// The board area with the frame around it: all that board drawing may ever touch.
inline std::string CheckBoardArea(const CellArray& cells, const FilledPicture& surface)
{
    return CheckPicture(cells, surface, kLeft - 8, kTop - 8, kLeft + kWidth + 8,
                        kTop + kHeight + 8);
}

inline bool SamePixels(const FilledPicture& a, const FilledPicture& b)
{
    return a == b;
}

inline PieceCells Cells(std::initializer_list<std::array<int, 2>> list)
{
    PieceCells cells{};
    std::size_t i = 0;
    for (const auto& [x, y] : list) {
        cells[i++] = CellPos{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    }
    return cells;
}

// The twelve five-cell shapes, one orientation each.
inline const std::array<PieceCells, 12>& Pentominoes()
{
    static const std::array<PieceCells, 12> shapes = {
        Cells({{2, 1}, {3, 1}, {1, 2}, {2, 2}, {2, 3}}), // F
        Cells({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}), // I
        Cells({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 4}}), // L
        Cells({{2, 1}, {2, 2}, {1, 3}, {2, 3}, {1, 4}}), // N
        Cells({{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}}), // P
        Cells({{1, 1}, {2, 1}, {3, 1}, {2, 2}, {2, 3}}), // T
        Cells({{1, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}), // U
        Cells({{1, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}}), // V
        Cells({{1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}}), // W
        Cells({{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}}), // X
        Cells({{2, 1}, {1, 2}, {2, 2}, {2, 3}, {2, 4}}), // Y
        Cells({{1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 3}}), // Z
    };
    return shapes;
}

// One of the eight orientations (quarter turns, then an optional mirror), moved back so that its
// box starts at (1, 1).
inline PieceCells Oriented(const PieceCells& shape, int turns, bool mirrored)
{
    PieceCells out = shape;
    for (CellPos& cell : out) {
        int x = cell.x;
        int y = cell.y;
        for (int t = 0; t < turns % 4; ++t) {
            const int turned = y;
            y = -x;
            x = turned;
        }
        if (mirrored) {
            x = -x;
        }
        cell = CellPos{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    }
    int minX = out[0].x;
    int minY = out[0].y;
    for (const CellPos& cell : out) {
        minX = std::min<int>(minX, cell.x);
        minY = std::min<int>(minY, cell.y);
    }
    for (CellPos& cell : out) {
        cell.x = static_cast<std::int16_t>(cell.x - minX + 1);
        cell.y = static_cast<std::int16_t>(cell.y - minY + 1);
    }
    return out;
}

// The window point that BoardPut reads as cell (column, row).
inline float PointX(int column)
{
    return static_cast<float>(kLeft + (column - 1) * kPitch);
}
inline float PointY(int row)
{
    return static_cast<float>(kTop + (row - 1) * kPitch);
}

} // namespace ostrivan::testing
