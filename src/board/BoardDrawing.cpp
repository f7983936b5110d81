#include "board/BoardDrawing.h"

#include "board/BoardGeometry.h"

namespace ostrivan {

namespace {

// The board rectangle and cell size as whole pixels. The rectangle's coordinates are floats that
// hold whole values; rounding them once here keeps every part of the picture on the same pixel.
struct BoardPixels
{
    int left;
    int top;
    int width;
    int height;
    int cellSize;
    int pitch;

    explicit BoardPixels(const BoardState& board)
        : left(RoundHalfEven(board.shape.left)), top(RoundHalfEven(board.shape.top)),
          width(RoundHalfEven(board.shape.width)), height(RoundHalfEven(board.shape.height)),
          cellSize(board.cellSize), pitch(BoardGeometry(board).pitch())
    {
    }

    // Interior origin of a column or row.
    int cellX(int column) const { return left + 1 + (column - 1) * pitch; }
    int cellY(int row) const { return top + 1 + (row - 1) * pitch; }
};

bool Occupied(const BoardState& board, int column, int row)
{
    return board.outline().isOpen(column, row) && board.at(column, row) != 0;
}

} // namespace

std::vector<FilledRect> BoardDrawing(const BoardState& board)
{
    const BoardShape& shape = board.outline();
    std::vector<FilledRect> out;
    if (board.cellSize <= 0)
        return out;
    const BoardPixels px(board);
    const int right = px.left + px.width;
    const int bottom = px.top + px.height;
    const int s = px.cellSize;
    const auto fill = [&out](int x, int y, int w, int h, Colour colour) {
        out.push_back({{x, y, w, h}, colour});
    };

    // Two raised bevels; each line stops one pixel short of its end, so the bottom-right corner
    // pixel of each stays the window's background.
    for (const int d : {3, 4}) {
        const int x = px.left - d;
        const int y = px.top - d;
        const int w = right - px.left + 2 * d;
        const int h = bottom - px.top + 2 * d;
        fill(x, y, w, 1, colours::kFrameLight);
        fill(x, y, 1, h, colours::kFrameLight);
        fill(x, bottom + d, w, 1, colours::kFrameDark);
        fill(right + d, y, 1, h, colours::kFrameDark);
    }

    // The fill reaches one pixel past the rectangle; that column and row stay in the cell colour.
    fill(px.left, px.top, px.width + 1, px.height + 1, colours::kEmptyCell);
    for (int k = 0; k <= shape.columns(); ++k)
        fill(px.left + k * px.pitch, px.top, 1, px.height, colours::kGridLine);
    for (int k = 0; k <= shape.rows(); ++k)
        fill(px.left, px.top + k * px.pitch, px.width, 1, colours::kGridLine);

    // Each occupied cell casts a band into the first three pixel columns of its right neighbour,
    // the first three rows of the one below and the 3 x 3 corner of the one diagonally below.
    // Bands of cells covered by pieces lie under those pieces; the board's edge and a hole take
    // none.
    for (int row = 1; row <= shape.rows(); ++row) {
        for (int column = 1; column <= shape.columns(); ++column) {
            if (!Occupied(board, column, row))
                continue;
            const int x = px.cellX(column);
            const int y = px.cellY(row);
            if (shape.isOpen(column + 1, row))
                fill(x + s + 1, y, 3, s, colours::kBand);
            if (shape.isOpen(column, row + 1))
                fill(x, y + s + 1, s, 3, colours::kBand);
            if (shape.isOpen(column + 1, row + 1))
                fill(x + s + 1, y + s + 1, 3, 3, colours::kBand);
        }
    }

    // A blocked cell is no part of the board: the window shows through it, grid lines included,
    // and the outline runs along each side that faces a cell of the board.
    for (int row = 1; row <= shape.rows(); ++row) {
        for (int column = 1; column <= shape.columns(); ++column) {
            if (shape.isOpen(column, row))
                continue;
            const int x = px.cellX(column) - 1;
            const int y = px.cellY(row) - 1;
            // The last column and row also take the cell colour's extra pixel past the rectangle.
            const int w = px.pitch + 1 + (column == shape.columns() ? 1 : 0);
            const int h = px.pitch + 1 + (row == shape.rows() ? 1 : 0);
            fill(x, y, w, h, colours::kWindowBackground);
        }
    }
    for (int row = 1; row <= shape.rows(); ++row) {
        for (int column = 1; column <= shape.columns(); ++column) {
            if (shape.isOpen(column, row))
                continue;
            const int x = px.cellX(column) - 1;
            const int y = px.cellY(row) - 1;
            if (shape.isOpen(column - 1, row))
                fill(x, y, 1, px.pitch + 1, colours::kWindowText);
            if (shape.isOpen(column + 1, row))
                fill(x + px.pitch, y, 1, px.pitch + 1, colours::kWindowText);
            if (shape.isOpen(column, row - 1))
                fill(x, y, px.pitch + 1, 1, colours::kWindowText);
            if (shape.isOpen(column, row + 1))
                fill(x, y + px.pitch, px.pitch + 1, 1, colours::kWindowText);
        }
    }

    // The board rectangle's outline (`ShapeBoard`) lies above everything else the board paints,
    // so it hides the outermost grid lines.
    fill(px.left, px.top, px.width, 1, colours::kWindowText);
    fill(px.left, bottom - 1, px.width, 1, colours::kWindowText);
    fill(px.left, px.top, 1, px.height, colours::kWindowText);
    fill(right - 1, px.top, 1, px.height, colours::kWindowText);
    return out;
}

PixelRect BoardCellArea(const BoardState& board, int column, int row)
{
    const BoardPixels px(board);
    // From the grid line left of and above the interior to the far edge of the bands it casts.
    return {px.cellX(column) - 1, px.cellY(row) - 1, px.cellSize + 5, px.cellSize + 5};
}

PixelRect PixelRect::intersected(const PixelRect& o) const
{
    const int x1 = x > o.x ? x : o.x;
    const int y1 = y > o.y ? y : o.y;
    const int x2 = x + width < o.x + o.width ? x + width : o.x + o.width;
    const int y2 = y + height < o.y + o.height ? y + height : o.y + o.height;
    if (x2 <= x1 || y2 <= y1)
        return {};
    return {x1, y1, x2 - x1, y2 - y1};
}

} // namespace ostrivan
