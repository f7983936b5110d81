#include "piece_view/PositionPainter.h"

#include "board/BoardDrawing.h"
#include "history/Pattern.h"
#include "piece_view/PiecePainter.h"
#include "pieces/Pieces.h"

#include <QPainter>

#include <algorithm>

namespace ostrivan {

void PaintBoard(QPainter& painter, const std::vector<FilledRect>& drawing, const QRect& area)
{
    for (const FilledRect& part : drawing) {
        const QRect r = QRect(part.rect.x, part.rect.y, part.rect.width, part.rect.height) & area;
        if (!r.isEmpty())
            painter.fillRect(r, QColor::fromRgb(ColourToArgb(part.colour)));
    }
}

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
    // The same set-up the main window makes, at this cell size, with the pieces laid out on the
    // cells.
    BoardInit(game.board);
    PieceInit(game, colours);
    BoardShow(game.board, cells);
    PieceLayoutFromBoard(game);

    // The frame's last line lies 4 pixels past the grid's far edge, itself one past the rectangle.
    const QRect all(0, 0, static_cast<int>(game.board.shape.width) + 2 * kFrame + 1,
                    static_cast<int>(game.board.shape.height) + 2 * kFrame + 1);
    QImage image(all.size(), QImage::Format_RGB32);
    image.fill(QColor::fromRgb(ColourToArgb(colours::kWindowBackground)));
    QPainter painter(&image);
    PaintBoard(painter, BoardDrawing(game.board), all);
    for (const std::int16_t n : game.stacking()) {
        if (!game.piece(n).OnBoard)
            continue;
        const PixelRect r = game.pieceRect(n);
        painter.drawImage(QPoint(r.x, r.y), PieceImage(game.pieceLook(n)));
    }
    return image;
}

} // namespace ostrivan
