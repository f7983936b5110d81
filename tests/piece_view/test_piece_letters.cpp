// The pieces' letters: drawn inside one cell of the piece, upright and the same glyph whichever
// way the piece is turned or mirrored, in the colour that stands out; on the main window, in the
// colour dialog's preview and in the gallery when the option is on, and nowhere when it is off.
#include "app/BoardView.h"
#include "app/FormMain.h"
#include "board/BoardReading.h"
#include "colours/ColourStore.h"
#include "colours/DialogColor.h"
#include "history/DialogGallery.h"
#include "history/PatternFiles.h"
#include "piece_view/PiecePainter.h"
#include "piece_view/PiecePreview.h"
#include "pieces/GameFixture.h"
#include "pieces/Pieces.h"
#include "support/TempDir.h"

#include <QAction>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace ostrivan {
namespace {

constexpr QRgb kUnder = 0xFFFF00FF;

// The piece's picture as the board view paints it, over a colour no piece has.
QImage Render(const PieceLook& model, char letter)
{
    QImage image(PieceWidth(model), PieceHeight(model), QImage::Format_RGB32);
    image.fill(kUnder);
    QPainter painter(&image);
    PiecePainter piece;
    piece.setLetter(letter);
    piece.paint(painter, model, QPoint(0, 0), image.rect());
    return image;
}

struct Glyph
{
    QRect cell;
    // The letter's pixels relative to the cell's corner.
    std::set<std::pair<int, int>> ink;
    QRgb colour = 0;
};

// Where the two pictures differ: all inside one cell square of the piece, in one colour.
std::optional<Glyph> LetterBetween(const QImage& off, const QImage& on, const PieceLook& model)
{
    std::vector<QPoint> changed;
    for (int y = 0; y < off.height(); ++y) {
        for (int x = 0; x < off.width(); ++x) {
            if (off.pixel(x, y) != on.pixel(x, y))
                changed.emplace_back(x, y);
        }
    }
    if (changed.empty())
        return std::nullopt;
    for (int k = 0; k < 5; ++k) {
        const PixelRect r = PieceCellSquare(model, k);
        const QRect cell(r.x, r.y, r.width, r.height);
        bool inside = true;
        for (const QPoint& p : changed)
            inside = inside && cell.contains(p);
        if (!inside)
            continue;
        Glyph glyph{cell, {}, on.pixel(changed.front())};
        for (const QPoint& p : changed) {
            if (on.pixel(p) != glyph.colour)
                return std::nullopt;
            glyph.ink.insert({p.x() - cell.x(), p.y() - cell.y()});
        }
        return glyph;
    }
    return std::nullopt;
}

// Black or white, whichever has the higher contrast ratio with the colour (relative luminance
// of sRGB, as accessibility guidelines reckon it).
QRgb ContrastingInk(QRgb colour)
{
    const auto linear = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double l = 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
                     0.0722 * linear(qBlue(colour));
    return (l + 0.05) / 0.05 > 1.05 / (l + 0.05) ? 0xFF000000u : 0xFFFFFFFFu;
}

PieceShape Oriented(PieceShape shape, int orientation)
{
    if (orientation >= 4)
        shape = shape.mirrored();
    for (int i = 0; i < orientation % 4; ++i)
        shape = shape.rotatedLeft();
    return shape;
}

TEST(PieceLetters, EachOrientationShowsTheSameUprightLetterInOneCell)
{
    GameState game;
    BoardInit(game.board);
    PieceInit(game, kStandardColours);
    for (int n = 1; n <= kPieceCount; ++n) {
        std::optional<Glyph> first;
        for (int orientation = 0; orientation < 8; ++orientation) {
            game.piece(n).Shape =
                Oriented(kPieceCatalogue[static_cast<std::size_t>(n - 1)], orientation);
            PieceFormat(game, n);
            const PieceLook model = game.pieceLook(n);
            const QImage off = Render(model, 0);
            const std::optional<Glyph> glyph =
                LetterBetween(off, Render(model, PieceLetter(n)), model);
            ASSERT_TRUE(glyph) << "piece " << n << " orientation " << orientation;
            // Enough pixels for a letter, and the colour that stands out from the piece's.
            EXPECT_GE(glyph->ink.size(), 20u) << n;
            const QRgb piece = off.pixel(glyph->cell.center());
            EXPECT_EQ(glyph->colour, ContrastingInk(piece)) << n << " on " << std::hex << piece;
            // Upright whichever way the piece lies: the same pixels in the cell each time.
            if (!first)
                first = glyph;
            else
                EXPECT_EQ(glyph->ink, first->ink)
                    << "piece " << n << " orientation " << orientation;
        }
    }
}

TEST(PieceLetters, TheLettersDiffer)
{
    GameState game;
    BoardInit(game.board);
    PieceInit(game, kStandardColours);
    std::set<std::set<std::pair<int, int>>> glyphs;
    for (int n = 1; n <= kPieceCount; ++n) {
        const PieceLook model = game.pieceLook(n);
        const std::optional<Glyph> glyph =
            LetterBetween(Render(model, 0), Render(model, PieceLetter(n)), model);
        ASSERT_TRUE(glyph) << n;
        glyphs.insert(glyph->ink);
    }
    EXPECT_EQ(glyphs.size(), static_cast<std::size_t>(kPieceCount));
}

class LettersOption : public ::testing::Test
{
protected:
    std::unique_ptr<FormMain> open()
    {
        auto window = std::make_unique<FormMain>(m_dir.path());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }
    static QImage Screen(QWidget& widget)
    {
        return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    static QAction* Letters(FormMain& window)
    {
        return window.findChild<QAction*>(QStringLiteral("MenuLetters"));
    }

    test::TempDir m_dir;
};

TEST_F(LettersOption, OffByDefaultOnWhereThePiecesAreAndRemembered)
{
    std::unique_ptr<FormMain> window = open();
    QAction* letters = Letters(*window);
    ASSERT_NE(letters, nullptr);
    EXPECT_FALSE(letters->isChecked());
    const QImage off = Screen(*window->surface());

    letters->trigger();
    const QImage on = Screen(*window->surface());
    // Changed pixels only on the pieces' cells, some on every piece.
    std::set<int> marked;
    for (int y = 0; y < off.height(); ++y) {
        for (int x = 0; x < off.width(); ++x) {
            if (off.pixel(x, y) == on.pixel(x, y))
                continue;
            const int n = window->game().pieceAt(static_cast<float>(x), static_cast<float>(y));
            ASSERT_NE(n, 0) << x << "," << y;
            marked.insert(n);
        }
    }
    EXPECT_EQ(marked.size(), static_cast<std::size_t>(kPieceCount));

    // Off again: every pixel as before.
    letters->trigger();
    EXPECT_EQ(Screen(*window->surface()), off);
    letters->trigger();
    window.reset();
    std::unique_ptr<FormMain> again = open();
    EXPECT_TRUE(Letters(*again)->isChecked());
    EXPECT_EQ(Screen(*again->surface()), on);
}

TEST_F(LettersOption, TheColourPreviewAndTheGalleryFollow)
{
    FileSave(HistoryFiles{m_dir.path()}, testing::kSolution, 40000.0);
    std::unique_ptr<FormMain> window = open();
    auto* colour = new DialogColor(window->game(), window->colours(), window.get());
    colour->PieceSet(3);
    colour->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(colour));
    auto* preview = colour->findChild<PiecePreview*>();
    ASSERT_NE(preview, nullptr);
    const QImage plain = Screen(*preview);
    colour->setLettersShown(true);
    const QImage lettered = Screen(*preview);
    EXPECT_NE(plain, lettered);
    colour->PieceSet(4);
    colour->PieceSet(3);
    EXPECT_EQ(Screen(*preview), lettered);

    window->findChild<QAction*>(QStringLiteral("MenuGallery"))->trigger();
    DialogGallery* gallery = window->gallery();
    ASSERT_NE(gallery, nullptr);
    const QImage without = gallery->fullPicture(1);
    Letters(*window)->trigger();
    const QImage with = gallery->fullPicture(1);
    ASSERT_EQ(with.size(), without.size());
    int changed = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x)
            changed += with.pixel(x, y) != without.pixel(x, y) ? 1 : 0;
    }
    EXPECT_GT(changed, 12 * 20);
}

} // namespace
} // namespace ostrivan
