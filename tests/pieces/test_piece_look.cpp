#include "pieces/PieceLook.h"

#include "support/FilledPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ostrivan {
namespace {

using testing::FilledPicture;

constexpr Colour kCell = RgbColour(200, 40, 10);
// A colour no part of a piece has: the pixels the piece leaves to what lies beneath.
constexpr Colour kUnder = RgbColour(1, 2, 3);

struct NamedPiece
{
    const char* name;
    PieceShape shape;
};

constexpr NamedPiece kPlus{"plus", {3, 3, {{{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}}}}};
constexpr NamedPiece kRow{"row", {5, 1, {{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}}}};
constexpr NamedPiece kL{"L", {2, 4, {{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 4}}}}};
constexpr NamedPiece kW{"W", {3, 3, {{{1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}}}}};
constexpr NamedPiece kU{"U", {3, 2, {{{1, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}}}};
constexpr NamedPiece kPieces[] = {kPlus, kRow, kL, kW, kU};

PieceLook Look(const PieceShape& shape, int size = 20, bool raised = true, bool shadowed = false,
               bool fixed = false)
{
    return {shape, kCell, size, raised, shadowed, fixed};
}

FilledPicture Render(const PieceLook& look)
{
    FilledPicture picture(PieceWidth(look), PieceHeight(look), kUnder);
    picture.fill(PieceDrawing(look));
    return picture;
}

// One character a pixel: '.' left to what lies beneath, '#' outline, 'c' cell, 'b' bevel,
// 's' shadow, 'o' the fixed piece's mark.
std::vector<std::string> Picture(const PieceLook& look)
{
    const FilledPicture picture = Render(look);
    std::vector<std::string> rows;
    for (int y = 0; y < picture.height(); ++y) {
        std::string row;
        for (int x = 0; x < picture.width(); ++x) {
            const Colour p = picture.pixel(x, y);
            row += p == kUnder                 ? '.'
                   : p == colours::kWindowText ? '#'
                   : p == kCell                ? 'c'
                   : p == kBevelColour         ? 'b'
                   : p == kShadowColour        ? 's'
                                               : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(PieceLook, SizeIsOnePitchACellPlusTheShadow)
{
    const PieceLook look = Look(kL.shape, 31);
    EXPECT_EQ(PieceWidth(look), 32 * 2 + 10);
    EXPECT_EQ(PieceHeight(look), 32 * 4 + 10);
}

TEST(PieceLook, DominoRaisedShadowedAndFlat)
{
    // Size 3: pitch 4, squares 5 x 5, the picture 18 x 14 with the shadow 10 pixels off.
    const PieceShape domino{2, 1, {{{1, 1}, {2, 1}, {2, 1}, {1, 1}, {2, 1}}}};
    const std::vector<std::string> raisedShadowed = {
        "#########bb.......", //
        "#ccccccc#bb.......", //
        "#ccccccc#bb.......", //
        "#ccccccc#bb.......", //
        "#########bb.......", //
        "bbbbbbbbbbb.......", //
        "bbbbbbbbbbb.......", //
        "..................", //
        "..................", //
        "..................", //
        "..........ssssssss", //
        "..........ssssssss", //
        "..........ssssssss", //
        "..........ssssssss", //
    };
    EXPECT_EQ(Picture(Look(domino, 3, true, true)), raisedShadowed);

    std::vector<std::string> flat(14, std::string(18, '.'));
    flat[0] = flat[4] = "#########.........";
    flat[1] = flat[2] = flat[3] = "#ccccccc#.........";
    EXPECT_EQ(Picture(Look(domino, 3, false, false)), flat);
}

// Cell 0 at (2, 3), touching no other cell: every part of it shows where the layout puts it.
TEST(PieceLook, CellTwoThreeAtSizeTwenty)
{
    const PieceShape shape{5, 5, {{{2, 3}, {5, 1}, {5, 5}, {4, 1}, {4, 5}}}};
    const FilledPicture picture = Render(Look(shape, 20, true, true));
    // The square (21, 42), 22 x 22, its outline on the outermost ring.
    EXPECT_EQ(picture.pixel(21, 42), colours::kWindowText);
    EXPECT_EQ(picture.pixel(42, 63), colours::kWindowText);
    EXPECT_EQ(picture.pixel(22, 43), kCell);
    EXPECT_EQ(picture.pixel(41, 62), kCell);
    // The bottom bar (21, 63) 24 x 3 and the right bar (42, 42) 3 x 24 show beyond the outline.
    EXPECT_EQ(picture.pixel(21, 64), kBevelColour);
    EXPECT_EQ(picture.pixel(44, 65), kBevelColour);
    EXPECT_EQ(picture.pixel(43, 42), kBevelColour);
    EXPECT_EQ(picture.pixel(45, 60), kShadowColour); // past the bars: the shadow
    EXPECT_EQ(picture.pixel(20, 64), kUnder);
    // The shadow square (31, 52), 22 x 22, behind the rest.
    EXPECT_EQ(picture.pixel(52, 73), kShadowColour);
    EXPECT_EQ(picture.pixel(53, 73), kUnder);
    EXPECT_EQ(picture.pixel(52, 74), kUnder);
}

TEST(PieceLook, OutlineOnlyAlongTheOuterBoundary)
{
    const FilledPicture picture = Render(Look(kPlus.shape));
    // The centre cell's square runs 21..42 both ways; its ring lies against the arms except at
    // the four inner corners, where the arms' outlines meet.
    for (int i = 22; i <= 41; ++i) {
        EXPECT_EQ(picture.pixel(i, 21), kCell) << i;
        EXPECT_EQ(picture.pixel(i, 42), kCell) << i;
        EXPECT_EQ(picture.pixel(21, i), kCell) << i;
        EXPECT_EQ(picture.pixel(42, i), kCell) << i;
    }
    for (const auto& [x, y] : {std::pair{21, 21}, {42, 21}, {21, 42}, {42, 42}})
        EXPECT_EQ(picture.pixel(x, y), colours::kWindowText) << x << "," << y;
    EXPECT_EQ(picture.pixel(30, 0), colours::kWindowText);
    EXPECT_EQ(picture.pixel(0, 30), colours::kWindowText);
}

TEST(PieceLook, LastColumnAndRowShadowIsCutOff)
{
    // The shadow of the last cell would end one pixel past the picture's right and lower edge.
    const PieceLook look = Look(kRow.shape, 20, true, true);
    const FilledPicture picture = Render(look);
    ASSERT_EQ(picture.width(), 21 * 5 + 10);
    ASSERT_EQ(picture.height(), 21 + 10);
    EXPECT_EQ(picture.pixel(picture.width() - 1, 20), kShadowColour);
    EXPECT_EQ(picture.pixel(picture.width() - 1, picture.height() - 1), kShadowColour);
    EXPECT_TRUE(PieceCovers(look, picture.width() - 1, picture.height() - 1));
    EXPECT_FALSE(PieceCovers(look, picture.width(), 20));
    EXPECT_FALSE(PieceCovers(look, 50, picture.height()));
    for (const FilledRect& r : PieceDrawing(look)) {
        EXPECT_LE(r.rect.x + r.rect.width, picture.width());
        EXPECT_LE(r.rect.y + r.rect.height, picture.height());
    }
}

class PieceLookPieces : public ::testing::TestWithParam<NamedPiece>
{
};

// Where the piece takes the mouse is exactly where it paints: the cells, the outline, and the
// bars and the shadow while they show.
TEST_P(PieceLookPieces, HitAreaIsThePaintedPixels)
{
    for (const bool raised : {true, false}) {
        for (const bool shadowed : {true, false}) {
            const PieceLook look = Look(GetParam().shape, 20, raised, shadowed);
            const FilledPicture picture = Render(look);
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    ASSERT_EQ(PieceCovers(look, x, y), picture.pixel(x, y) != kUnder)
                        << x << "," << y << " raised " << raised << " shadowed " << shadowed;
                }
            }
        }
    }
}

TEST_P(PieceLookPieces, CellOrderChangesNoPixel)
{
    const PieceShape shape = GetParam().shape;
    const FilledPicture expected = Render(Look(shape, 20, true, true));
    PieceShape shuffled = shape;
    std::reverse(shuffled.cells.begin(), shuffled.cells.end());
    EXPECT_TRUE(Render(Look(shuffled, 20, true, true)) == expected);
    std::rotate(shuffled.cells.begin(), shuffled.cells.begin() + 2, shuffled.cells.end());
    EXPECT_TRUE(Render(Look(shuffled, 20, true, true)) == expected);
}

// The mark of a fixed piece: a dark dot inside one cell's interior, and nothing else changes.
TEST_P(PieceLookPieces, FixedPieceCarriesADotInOneCell)
{
    constexpr int kSize = 31;
    const PieceLook laid = Look(GetParam().shape, kSize, false, false);
    PieceLook fixed = laid;
    fixed.fixed = true;
    const FilledPicture plain = Render(laid);
    const FilledPicture marked = Render(fixed);
    int changed = 0;
    int minX = plain.width();
    int minY = plain.height();
    int maxX = -1;
    int maxY = -1;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == marked.pixel(x, y))
                continue;
            ++changed;
            EXPECT_EQ(plain.pixel(x, y), kCell) << x << "," << y;
            EXPECT_EQ(marked.pixel(x, y), kFixedMarkColour) << x << "," << y;
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
        }
    }
    // A dot of several pixels, about a quarter of a cell across, inside one cell's interior.
    EXPECT_GE(changed, 20);
    EXPECT_LE(maxX - minX + 1, kSize / 3);
    EXPECT_LE(maxY - minY + 1, kSize / 3);
    EXPECT_EQ(minX / (kSize + 1), maxX / (kSize + 1));
    EXPECT_EQ(minY / (kSize + 1), maxY / (kSize + 1));
    // Never on the cell that carries the letter.
    const PixelRect letter = PieceCellSquare(fixed, PieceLetterCell(fixed));
    EXPECT_FALSE(letter.contains(minX, minY));
    // The mouse sees the same piece.
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x)
            ASSERT_EQ(PieceCovers(fixed, x, y), PieceCovers(laid, x, y)) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Pieces, PieceLookPieces, ::testing::ValuesIn(kPieces),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PieceLook, TopByteOfTheColourIsKept)
{
    // The drawing keeps the stored colour; only the screen drops the top byte.
    PieceLook look = Look(kRow.shape);
    look.colour = static_cast<Colour>(0x7F000000) | kCell;
    bool found = false;
    for (const FilledRect& r : PieceDrawing(look))
        found = found || r.colour == look.colour;
    EXPECT_TRUE(found);
    EXPECT_EQ(ColourToArgb(look.colour), ColourToArgb(kCell));
}

} // namespace
} // namespace ostrivan
