#pragma once

#include "board/BoardShape.h"
#include "board/CellArray.h"
#include "board/PieceShape.h"

#include <array>
#include <cstdint>
#include <optional>

namespace ostrivan {

struct FloatRect
{
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// The standard board's rectangle as the main window lays it out, before BoardInit fits it.
inline constexpr FloatRect kStandardBoardRect{128, 40, 329, 209};

struct PointF
{
    float x = 0;
    float y = 0;
    friend bool operator==(const PointF&, const PointF&) = default;
};

// The board's model: the cell array (which carries the board's shape), the cell size and the
// board rectangle (`ShapeBoard`).
struct BoardState
{
    CellArray cells{};
    std::int16_t cellSize = 0;
    // As laid out on the main window; BoardInit fits width and height to the cell size.
    FloatRect shape = kStandardBoardRect;

    const BoardShape& outline() const { return cells.shape(); }
    std::uint8_t& at(int column, int row)
    {
        return cells[static_cast<std::size_t>(outline().offset(column, row))];
    }
    std::uint8_t at(int column, int row) const
    {
        return cells[static_cast<std::size_t>(outline().offset(column, row))];
    }
    // 0 for a position off the board, so neighbour tests need no bounds checks of their own.
    std::uint8_t value(int column, int row) const
    {
        return outline().contains(column, row) ? at(column, row) : std::uint8_t{0};
    }
};

// Rounds to the nearest whole number, a half to the even neighbour.
int RoundHalfEven(double v);

// Chooses the cell size and fits the rectangle to it.
void BoardInit(BoardState& board);
// Empties the cell array.
void BoardClear(BoardState& board);

// True when a corner of the rectangle lies on the board (bounds inclusive).
bool BoardHit(const BoardState& board, float x, float y, int width, int height);
// Places piece n with its box's top-left cell at the cell of (x, y); answers the snap position,
// or nothing (and no change) when the piece does not fit there.
std::optional<PointF> BoardPut(BoardState& board, int n, float x, float y, const PieceCells& cells);
// Takes piece n off the board; false when fewer than five of its cells were found.
bool BoardRemove(BoardState& board, int n);

} // namespace ostrivan
