// A position painted away from the game: at the window's cell size it is the window's own
// picture of the board, pixel for pixel; at another size the same drawing, scaled by the cell;
// at a thumbnail's size the small look, whose outlines and grid read at five pixels a cell.
#include "app/PlayWindowFixture.h"
#include "history/Pattern.h"
#include "piece_view/PositionPainter.h"
#include "pieces/BoardSolutions.h"
#include "pieces/GameFixture.h"
#include "support/StandardBoard.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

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
    QImage painted(const CellArray& cells, int cellSize, bool letters = false)
    {
        return PaintPosition(cells, m_window->colours().UsrColors(), cellSize, letters);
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

TEST_F(PositionPicture, WithTheLettersItIsTheWindowsBoardWithTheLetters)
{
    action("MenuLetters")->setChecked(true);
    show(kSolved);
    const QImage image = painted(kSolved, kCell, true);
    const QImage window = grabSurface().copy(QRect(QPoint(kBoardX - 4, kBoardY - 4), image.size()));
    EXPECT_EQ(image, window);
    EXPECT_NE(image, painted(kSolved, kCell)) << "no letter drawn";
}

TEST_F(PositionPicture, AtAnotherCellSizeEachCellHasItsPieceOrTheGrid)
{
    constexpr int kSmall = 20;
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

// Twelve colours nobody would choose, none alike and none black or the board's.
std::array<Colour, kPieceCount> OddColours()
{
    std::array<Colour, kPieceCount> colours{};
    for (int n = 1; n <= kPieceCount; ++n)
        colours[static_cast<std::size_t>(n - 1)] = RgbColour(20 * n, 250 - 13 * n, 7 * n + 3);
    return colours;
}

QRgb Shade(Colour colour)
{
    return qRgb(ColourRed(colour) * 5 / 8, ColourGreen(colour) * 5 / 8, ColourBlue(colour) * 5 / 8);
}

// What lies at a cell of the picture: a piece, a blocked cell, or beyond the board.
constexpr int kBlocked = -1;
constexpr int kBeyond = -2;

int Holder(const Pattern& pattern, int column, int row)
{
    const BoardShape& shape = pattern.shape();
    if (!shape.contains(column, row))
        return kBeyond;
    if (!shape.isOpen(column, row))
        return kBlocked;
    return pattern[static_cast<std::size_t>(shape.offset(column, row))];
}

// At five pixels a cell, on every board: each cell in its piece's colour, the grid between two
// cells of one piece (and a crossing of four) in its darker shade, black wherever two pieces, a
// piece and a hole or a piece and the board's edge meet, and a hole the window's background.
TEST(SmallLook, OutlinesPartThePiecesAndTheGridCountsTheirCells)
{
    constexpr int kSmall = 5;
    constexpr int kPitch = kSmall + 1;
    const auto colours = OddColours();
    const QRgb black = ColourToArgb(colours::kWindowText);
    const QRgb hole = ColourToArgb(colours::kWindowBackground);
    const auto expected = [&](std::initializer_list<int> holders) {
        const int first = *holders.begin();
        for (const int h : holders) {
            if (h != first)
                return black;
        }
        return first > 0 ? Shade(colours[static_cast<std::size_t>(first - 1)])
                         : (first == kBlocked ? hole : black);
    };
    for (const auto& board : ostrivan::testing::AllBoardSolutions()) {
        SCOPED_TRACE(board.name);
        const Pattern& p = board.first;
        const BoardShape& shape = board.shape;
        const QImage image = PaintPosition(p, colours, kSmall);
        ASSERT_EQ(image.size(), QSize(shape.columns() * kPitch + 1, shape.rows() * kPitch + 1));
        ASSERT_EQ(image.size(), PositionPictureSize(shape, kSmall));
        int wrong = 0;
        const auto check = [&](int x, int y, QRgb want, const char* what, int c, int r) {
            if (image.pixel(x, y) == want)
                return;
            if (++wrong <= 5)
                ADD_FAILURE() << what << " of cell " << c << "," << r << " at " << x << "," << y;
        };
        for (int r = 0; r <= shape.rows(); ++r) {
            for (int c = 0; c <= shape.columns(); ++c) {
                const int here = Holder(p, c, r);
                const int right = Holder(p, c + 1, r);
                const int below = Holder(p, c, r + 1);
                const int diagonal = Holder(p, c + 1, r + 1);
                // The middle of the cell, the middles of its right and lower grid lines, and the
                // crossing at its lower-right corner; row and column 0 lie beyond the board.
                const int x = (c - 1) * kPitch + 1 + kSmall / 2;
                const int y = (r - 1) * kPitch + 1 + kSmall / 2;
                if (here > 0)
                    check(x, y, ColourToArgb(colours[static_cast<std::size_t>(here - 1)]), "middle",
                          c, r);
                if (here == kBlocked)
                    check(x, y, hole, "hole", c, r);
                if (r >= 1)
                    check(c * kPitch, y, expected({here, right}), "right line", c, r);
                if (c >= 1)
                    check(x, r * kPitch, expected({here, below}), "lower line", c, r);
                check(c * kPitch, r * kPitch, expected({here, right, below, diagonal}), "crossing",
                      c, r);
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// The letters on the thumbnails with letters (11 pixels a cell): all that changes lies inside
// one cell of each piece, in black or white.
TEST(SmallLook, EachLetterLiesInOneCellOfItsPiece)
{
    constexpr int kLettered = 11;
    constexpr int kPitch = kLettered + 1;
    ASSERT_LT(kLettered, kSmallLookBelow);
    const auto colours = OddColours();
    for (const auto& board : ostrivan::testing::AllBoardSolutions()) {
        SCOPED_TRACE(board.name);
        const Pattern& p = board.first;
        const QImage plain = PaintPosition(p, colours, kLettered);
        const QImage lettered = PaintPosition(p, colours, kLettered, true);
        ASSERT_EQ(plain.size(), lettered.size());
        std::map<int, std::set<std::pair<int, int>>> cellsWithLetter;
        int stray = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                const QRgb pixel = lettered.pixel(x, y);
                if (pixel == plain.pixel(x, y))
                    continue;
                const bool inked = pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255);
                if (!inked || x % kPitch == 0 || y % kPitch == 0) {
                    ++stray;
                    continue;
                }
                const int column = x / kPitch + 1;
                const int row = y / kPitch + 1;
                cellsWithLetter[Holder(p, column, row)].emplace(column, row);
            }
        }
        EXPECT_EQ(stray, 0) << "pixels changed on the grid or in another colour";
        for (int n = 1; n <= kPieceCount; ++n)
            EXPECT_EQ(cellsWithLetter[n].size(), 1u) << "piece " << n;
        EXPECT_EQ(cellsWithLetter.size(), static_cast<std::size_t>(kPieceCount));
    }
}

} // namespace
} // namespace ostrivan::test
