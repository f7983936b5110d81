#pragma once

#include "board/Board.h"

#include <array>
#include <optional>

namespace ostrivan {

// Pixels the selection shadow lies right of and below a piece's cells.
inline constexpr std::int16_t kShadowOffset = 10;

struct CellIndex
{
    int column = 0;
    int row = 0;
    friend bool operator==(const CellIndex&, const CellIndex&) = default;
};

// Width or height of a piece whose box is `cells` cells long at this cell size: one pitch a cell
// plus room for the shadow, in 16 bits.
int ControlExtent(int cellSize, int cells);

// The board's pixel geometry: the one place that ties cells to window pixels, for drawing,
// laying pieces out, snapping and the mouse alike.
class BoardGeometry
{
public:
    explicit BoardGeometry(const BoardState& board)
        : m_left(board.shape.left), m_top(board.shape.top), m_cellSize(board.cellSize)
    {
    }

    int cellSize() const { return m_cellSize; }
    // A cell's interior plus one grid line.
    int pitch() const { return m_cellSize + 1; }
    // Width or height of a piece control whose box is `cells` cells long: one pitch a cell plus
    // room for the shadow, in 16 bits.
    int controlExtent(int cells) const { return ControlExtent(m_cellSize, cells); }
    // Added to a piece's corner to find the cell its box starts in: a third of a cell, not
    // half, so a piece lands where its corner lies rather than on the nearest crossing.
    float snapReach() const { return static_cast<float>(m_cellSize / 3); }
    // The cell of a window point: round, divide by the pitch truncating toward zero, add 1. The
    // result may lie off the board (column 0, 11 ...).
    CellIndex pointToCell(float x, float y) const;
    // The cell of a piece's box under a coordinate inside its control, by the same rule. On the
    // shadow beyond the last cell it gives the box's extent + 1.
    std::int16_t cellInBox(float v) const;
    // Top-left grid crossing of a cell: where a piece whose box starts there puts its control.
    PointF snapPosition(int column, int row) const;
    // Interior origin of a cell (the pixel just inside its grid lines).
    PointF cellOrigin(int column, int row) const;

private:
    float m_left;
    float m_top;
    int m_cellSize;
};

// The cell size BoardInit chooses for a board laid out in `rect`: the largest whole cells (with a
// grid line between and around them) that fit both ways.
int FittedCellSize(const FloatRect& rect, const BoardShape& shape);

// Where piece n would lie if BoardPut placed it at (x, y): its box's top-left cell and the
// board cells of its five cells in their order. Nothing when it would not fit.
struct BoardFit
{
    CellIndex corner;
    std::array<CellIndex, 5> cells{};
};
std::optional<BoardFit> BoardFitAt(const BoardState& board, int n, float x, float y,
                                   const PieceCells& cells);

} // namespace ostrivan
