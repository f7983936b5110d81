// A position painted away from the game: at the window's cell size it is the window's own
// picture of the board, pixel for pixel; at any other size the same drawing, scaled by the cell.
#include "app/PlayWindowFixture.h"
#include "history/Pattern.h"
#include "piece_view/PositionPainter.h"
#include "pieces/GameFixture.h"
#include "support/StandardBoard.h"

#include <gtest/gtest.h>

namespace ostrivan::test {
namespace {

const Pattern kSolved = ostrivan::testing::kSolution;

class PositionPicture : public PlayWindow
{
protected:
    void show(const CellArray& cells)
    {
        m_window->recordStep([&] {
            BoardShow(game().board, cells);
            PieceLayoutFromBoard(game());
        });
    }
    QImage painted(const CellArray& cells, int cellSize)
    {
        return PaintPosition(cells, m_window->colours().UsrColors(), cellSize);
    }
};

TEST_F(PositionPicture, AtTheWindowsCellSizeItIsTheWindowsBoard)
{
    struct Case
    {
        const char* name;
        CellArray cells;
    };
    CellArray partial = kSolved;
    for (std::uint8_t& v : partial) {
        if (v % 3 == 0)
            v = 0;
    }
    const Case cases[] = {{"solved", kSolved}, {"empty", CellArray{}}, {"partial", partial}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.cells);
        const QImage image = painted(c.cells, kCell);
        ASSERT_EQ(image.size(), QSize(10 * kCell + 20, 6 * kCell + 16));
        const QImage window =
            grabSurface().copy(QRect(QPoint(kBoardX - 4, kBoardY - 4), image.size()));
        EXPECT_EQ(image, window);
    }
}

TEST_F(PositionPicture, AtAnotherCellSizeEachCellHasItsPieceOrTheGrid)
{
    constexpr int kSmall = 9;
    const QImage image = painted(kSolved, kSmall);
    ASSERT_EQ(image.size(), QSize(10 * kSmall + 20, 6 * kSmall + 16));
    const int pitch = kSmall + 1;
    int wrong = 0;
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            const Rgb fill = pieceRgb(kSolved[static_cast<std::size_t>(CellOffset(c, r))]);
            // The middle of the cell's interior, past any band a neighbour casts.
            const int x = 4 + 1 + (c - 1) * pitch + kSmall / 2 + 1;
            const int y = 4 + 1 + (r - 1) * pitch + kSmall / 2 + 1;
            wrong += at(image, x, y) == fill ? 0 : 1;
        }
    }
    EXPECT_EQ(wrong, 0);
    // The frame's bottom-right corner pixel is the window's background, as in the window.
    EXPECT_EQ(at(image, image.width() - 1, image.height() - 1), kGreenRgb);
}

} // namespace
} // namespace ostrivan::test
