#include "piece_view/PositionPainter.h"

#include "history/Pattern.h"
#include "piece_view/PiecePainter.h"
#include "pieces/Pieces.h"

#include <QPainter>

#include <algorithm>

namespace ostrivan {

QImage PaintPosition(const CellArray& cells, const std::array<Colour, kPieceCount>& colours,
                     int cellSize)
{
    cellSize = std::max(cellSize, 1);
    // The board's frame lies 4 pixels around the grid; the grid starts right inside it.
    constexpr int kFrame = 4;
    GameState game;
    const BoardShape& board = cells.shape();
    game.board.cells = CellArray(board);
    game.board.shape =
        FloatRect{kFrame, kFrame, static_cast<float>((cellSize + 1) * board.columns() + 1),
                  static_cast<float>((cellSize + 1) * board.rows() + 1)};
    // The frame's last line lies 4 pixels past the grid's far edge, itself one past the rectangle.
    game.surface = Surface(static_cast<int>(game.board.shape.width) + 2 * kFrame + 1,
                           static_cast<int>(game.board.shape.height) + 2 * kFrame + 1,
                           colours::kWindowBackground);
    // The same set-up the main window makes, at this cell size: frame, empty grid, the cells
    // with their bands, and the pieces laid out on them.
    BoardInit(game.board, game.surface);
    PieceInit(game, colours);
    BoardClear(game.board, game.surface);
    BoardShow(game.board, game.surface, cells);
    PieceLayoutFromBoard(game);

    const Surface& surface = game.surface;
    QImage image(surface.width(), surface.height(), QImage::Format_RGB32);
    image.fill(QColor::fromRgb(ColourToArgb(surface.background())));
    QPainter painter(&image);
    const PixelRect stored = surface.stored();
    if (!stored.empty()) {
        const QImage pixels(reinterpret_cast<const uchar*>(surface.data()), stored.width,
                            stored.height, surface.bytesPerLine(), QImage::Format_RGB32);
        painter.drawImage(stored.x, stored.y, pixels);
    }
    // The board's outline (`ShapeBoard`) along the rectangle's outermost pixels, beneath the
    // pieces, as the window draws it.
    const FloatRect& shape = game.board.shape;
    painter.setPen(QColor(0, 0, 0));
    painter.drawRect(QRect(static_cast<int>(shape.left), static_cast<int>(shape.top),
                           static_cast<int>(shape.width), static_cast<int>(shape.height))
                         .adjusted(0, 0, -1, -1));
    for (const std::int16_t n : game.stacking()) {
        // A painter keeps one model's picture, so each piece gets its own.
        PiecePainter piece;
        if (game.piece(n).OnBoard)
            piece.paint(painter, game.controls[n], image.rect());
    }
    return image;
}

} // namespace ostrivan
