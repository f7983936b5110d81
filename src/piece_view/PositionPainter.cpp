#include "piece_view/PositionPainter.h"

#include "board/BoardDrawing.h"
#include "board/BoardReading.h"
#include "history/Pattern.h"
#include "piece_view/PiecePainter.h"
#include "piece_view/RectFill.h"
#include "pieces/Pieces.h"

#include <QPainter>

#include <algorithm>

namespace ostrivan {

namespace {

// The board's frame lies 4 pixels around the grid; the grid starts right inside it.
constexpr int kFrame = 4;

int FrameOf(int cellSize)
{
    return cellSize < kSmallLookBelow ? 0 : kFrame;
}

bool HasCell(const PieceCells& cells, int x, int y)
{
    return std::any_of(cells.begin(), cells.end(),
                       [x, y](const CellPos& c) { return c.x == x && c.y == y; });
}

Colour Darker(Colour colour)
{
    return RgbColour(ColourRed(colour) * 5 / 8, ColourGreen(colour) * 5 / 8,
                     ColourBlue(colour) * 5 / 8);
}

// The grid lines between a piece's own cells, which its flat look fills with its colour: each
// line between two of its cells, and a crossing only where four of them meet (wherever a cell
// of another piece touches a crossing, the piece's outline already lies on it).
void DrawGridInside(QImage& picture, const PieceLook& look)
{
    const int size = look.cellSize;
    const int pitch = size + 1;
    const QColor shade = QColor::fromRgb(ColourToArgb(Darker(look.colour)));
    const PieceCells& cells = look.shape.cells;
    QPainter painter(&picture);
    for (const CellPos& c : cells) {
        const bool right = HasCell(cells, c.x + 1, c.y);
        const bool below = HasCell(cells, c.x, c.y + 1);
        if (right)
            painter.fillRect(c.x * pitch, (c.y - 1) * pitch + 1, 1, size, shade);
        if (below)
            painter.fillRect((c.x - 1) * pitch + 1, c.y * pitch, size, 1, shade);
        if (right && below && HasCell(cells, c.x + 1, c.y + 1))
            painter.fillRect(c.x * pitch, c.y * pitch, 1, 1, shade);
    }
}

} // namespace

void PaintBoard(QPainter& painter, const std::vector<FilledRect>& drawing, const QRect& area)
{
    PaintRects(painter, drawing, {}, area);
}

QImage BoardPicture(const std::vector<FilledRect>& drawing, const QRect& bounds)
{
    QImage image(bounds.size(), QImage::Format_RGB32);
    image.fill(ColourToArgb(colours::kWindowBackground));
    FillRects(image, drawing, bounds.topLeft());
    return image;
}

QSize PositionPictureSize(const BoardShape& board, int cellSize)
{
    cellSize = std::max(cellSize, 1);
    const int frame = FrameOf(cellSize);
    // With the frame, its last line lies 4 pixels past the grid's far edge, itself one past the
    // board's rectangle; without it the rectangle's outline is the last pixel.
    const int past = frame > 0 ? 2 * frame + 1 : 0;
    return {(cellSize + 1) * board.columns() + 1 + past, (cellSize + 1) * board.rows() + 1 + past};
}

QImage PaintPosition(const CellArray& cells, const std::array<Colour, kPieceCount>& colours,
                     int cellSize, bool letters)
{
    cellSize = std::max(cellSize, 1);
    const bool small = cellSize < kSmallLookBelow;
    const int frame = FrameOf(cellSize);
    GameState game;
    const BoardShape& board = cells.shape();
    game.board.cells = CellArray(board);
    game.board.shape = FloatRect{static_cast<float>(frame), static_cast<float>(frame),
                                 static_cast<float>((cellSize + 1) * board.columns() + 1),
                                 static_cast<float>((cellSize + 1) * board.rows() + 1)};
    // The same set-up the main window makes, at this cell size, with the pieces laid out on the
    // cells.
    BoardInit(game.board);
    PieceInit(game, colours);
    BoardShow(game.board, cells);
    PieceLayoutFromBoard(game);

    // The small look's frame, bevels and all, falls outside the image.
    QImage image = BoardPicture(BoardDrawing(game.board),
                                QRect(QPoint(), PositionPictureSize(board, cellSize)));
    QPainter painter(&image);
    for (const std::int16_t n : game.stacking()) {
        if (!game.piece(n).OnBoard)
            continue;
        const PieceLook look = game.pieceLook(n);
        const char letter = letters ? PieceLetter(n) : 0;
        const PixelRect r = game.pieceRect(n);
        if (!small) {
            painter.drawImage(QPoint(r.x, r.y), PieceImage(look, letter));
            continue;
        }
        QImage picture = PieceImage(look);
        DrawGridInside(picture, look);
        if (letter != 0) {
            const PixelRect cell = PieceCellSquare(look, PieceLetterCell(look));
            DrawLetterInCell(picture, QRect(cell.x, cell.y, cell.width, cell.height), letter);
        }
        painter.drawImage(QPoint(r.x, r.y), picture);
    }
    return image;
}

} // namespace ostrivan
