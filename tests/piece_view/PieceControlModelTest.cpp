/*
 * Pins down how PieceControlModel turns five grid cells into squares, outline lines, raised edge
 * bars and shadows, and what of them is painted. Format places the elements and hides those lying
 * against a neighbouring cell; Shadow, UnShadow, D2, D3 and ColorSet change the look afterwards.
 * The layout tests read single elements and their stacking order, while the pixel tests render the
 * control, often comparing it with a second one brought to the same state another way. The rest
 * covers the revision counters and the rounding of positions. Size 20 gives a pitch of 21 pixels,
 * and many expected coordinates are built on it.
 */
#include "piece_view/PieceControlModel.h"

#include "piece_view/PiecePictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace ostrivan {
namespace {

using testing::FormattedControl;
using testing::kTestCellColour;
using testing::Picture;
using testing::Render;

// A piece as Format takes it: its box in cells, and five cells as (column, row) counted from 1 at
// the top left. The name becomes part of generated test names, so it must be unique and made of
// letters, digits or underscores.
struct NamedPiece
{
    const char* name;
    std::int16_t width;
    std::int16_t height;
    PieceCells cells;
};

// The neighbour table lists its expectations by cell index, so the order here matters: 0 is the
// top arm, 1 the left, 2 the centre, 3 the right and 4 the bottom.
constexpr NamedPiece kPlus{"plus", 3, 3, {{{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}}}};
constexpr NamedPiece kRow{"row", 5, 1, {{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}}};
constexpr NamedPiece kL{"L", 2, 4, {{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 4}}}};
constexpr NamedPiece kW{"W", 3, 3, {{{1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}}}};
constexpr NamedPiece kU{"U", 3, 2, {{{1, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}}};
constexpr NamedPiece kPieces[] = {kPlus, kRow, kL, kW, kU};

// The control comes back raised, with its shadow on and sized to hold both; for the row of five
// that is 115 by 31.
PieceControlModel Formatted(const NamedPiece& piece, std::int16_t size = 20)
{
    return FormattedControl(size, piece.width, piece.height, piece.cells);
}

// --- Layout ------------------------------------------------------------------------------------

TEST(PieceControlLayout, CellTwoThreeAtSizeTwenty)
{
    // Cell 0 at (2, 3); the others touch it nowhere, so nothing of cell 0 is hidden.
    const PieceCells cells{{{2, 3}, {5, 1}, {5, 5}, {4, 1}, {4, 5}}};
    PieceControlModel model;
    model.Format(20, 10, 5, 5, kTestCellColour, cells);

    struct RectCase
    {
        ElementArray array;
        float left, top, width, height;
    };
    // The cell's corner is (2 - 1) * 21 = 21 and (3 - 1) * 21 = 42. A square is 22 wide, one more
    // than the pitch, so neighbours share a line of pixels. The bars start on the square's last
    // pixel, 21 + 21 = 42 across and 42 + 21 = 63 down, and the shadow is the square moved by 10
    // both ways.
    const RectCase rects[] = {
        {ElementArray::ShapeMino, 21, 42, 22, 22},
        {ElementArray::FaceB, 21, 63, 24, 3},
        {ElementArray::FaceR, 42, 42, 3, 24},
        {ElementArray::ShapeShadow, 31, 52, 22, 22},
    };
    for (const RectCase& c : rects) {
        SCOPED_TRACE(static_cast<int>(c.array));
        const Element& e = model.element(c.array, 0);
        EXPECT_EQ(e.left, c.left);
        EXPECT_EQ(e.top, c.top);
        EXPECT_EQ(e.width, c.width);
        EXPECT_EQ(e.height, c.height);
        EXPECT_TRUE(e.visible);
    }
    EXPECT_EQ(model.element(ElementArray::ShapeMino, 0).fill, kTestCellColour);
    EXPECT_EQ(model.element(ElementArray::ShapeShadow, 0).fill, kShadowColour);
    EXPECT_EQ(model.element(ElementArray::FaceR, 0).fill, kBevelColour);

    struct SegmentCase
    {
        ElementArray array;
        float x1, y1, x2, y2;
    };
    // The lines follow the outermost pixels of the square. For a line, left and top hold the first
    // end point and x2 and y2 the second.
    const SegmentCase segments[] = {
        {ElementArray::LineT, 21, 42, 42, 42},
        {ElementArray::LineL, 21, 42, 21, 63},
        {ElementArray::LineB, 21, 63, 42, 63},
        {ElementArray::LineR, 42, 42, 42, 63},
    };
    for (const SegmentCase& c : segments) {
        SCOPED_TRACE(static_cast<int>(c.array));
        const Element& e = model.element(c.array, 0);
        EXPECT_EQ(e.left, c.x1);
        EXPECT_EQ(e.top, c.y1);
        EXPECT_EQ(e.x2, c.x2);
        EXPECT_EQ(e.y2, c.y2);
        EXPECT_TRUE(e.visible);
        EXPECT_EQ(e.fill, colours::kWindowText);
    }
}

// Visibility of one cell's segments and bars after Format: T L B R, then FaceR FaceB.
struct CellLook
{
    // In the table below faceR always equals r and faceB equals b: a bar is hidden together with
    // the line on its side.
    bool t, l, b, r, faceR, faceB;
};

struct NeighbourCase
{
    NamedPiece piece;
    // Indexed like piece.cells, so reordering a piece's cells means reordering these rows.
    CellLook cells[5];
};

class PieceControlNeighbours : public ::testing::TestWithParam<NeighbourCase>
{
};

TEST_P(PieceControlNeighbours, HideWhatLiesAgainstANeighbour)
{
    const NeighbourCase& c = GetParam();
    const PieceControlModel model = Formatted(c.piece);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const CellLook& want = c.cells[k];
        EXPECT_EQ(model.element(ElementArray::LineT, k).visible, want.t);
        EXPECT_EQ(model.element(ElementArray::LineL, k).visible, want.l);
        EXPECT_EQ(model.element(ElementArray::LineB, k).visible, want.b);
        EXPECT_EQ(model.element(ElementArray::LineR, k).visible, want.r);
        EXPECT_EQ(model.element(ElementArray::FaceR, k).visible, want.faceR);
        EXPECT_EQ(model.element(ElementArray::FaceB, k).visible, want.faceB);
        EXPECT_TRUE(model.element(ElementArray::ShapeMino, k).visible);
    }
}

// In the row, cell (1, 1) has (2, 1) on its right and so loses LineR and FaceR. The centre of the
// plus has neighbours on all four sides and loses its lines and bars altogether, though its square
// stays visible.
INSTANTIATE_TEST_SUITE_P(
    Pieces, PieceControlNeighbours,
    ::testing::Values(NeighbourCase{kRow,
                                    {{true, true, true, false, false, true},
                                     {true, false, true, false, false, true},
                                     {true, false, true, false, false, true},
                                     {true, false, true, false, false, true},
                                     {true, false, true, true, true, true}}},
                      NeighbourCase{kPlus,
                                    {{true, true, false, true, true, false},
                                     {true, true, true, false, false, true},
                                     {false, false, false, false, false, false},
                                     {true, false, true, true, true, true},
                                     {false, true, true, true, true, true}}},
                      // Cells (1,1) and (2,2) of the W touch only at a corner: no neighbours.
                      NeighbourCase{kW,
                                    {{true, true, false, true, true, false},
                                     {false, true, true, false, false, true},
                                     {true, false, false, true, true, false},
                                     {false, true, true, false, false, true},
                                     {true, false, true, true, true, true}}}),
    [](const auto& tp) { return std::string(tp.param.piece.name); });

TEST(PieceControlLayout, HiddenSegmentKeepsItsOldEndPoints)
{
    PieceControlModel model;
    const PieceCells apart{{{1, 1}, {3, 1}, {5, 1}, {1, 3}, {3, 3}}};
    model.Format(20, 10, 5, 3, kTestCellColour, apart);
    // Copied by value, so the second Format can't alter it. Cell 0 is at (1, 1) here, with LineR
    // at x = 21; if the line followed the cell to (2, 2) it would stand at x = 42.
    const Element before = model.element(ElementArray::LineR, 0);
    // Now cell 0 at (2, 2) has cell 1 at (3, 2) on its right.
    const PieceCells joined{{{2, 2}, {3, 2}, {5, 1}, {1, 3}, {3, 3}}};
    model.Format(20, 10, 5, 3, kTestCellColour, joined);
    const Element& after = model.element(ElementArray::LineR, 0);
    EXPECT_FALSE(after.visible);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.x2, before.x2);
    EXPECT_EQ(after.y2, before.y2);
    // The squares and bars move regardless.
    EXPECT_EQ(model.element(ElementArray::ShapeMino, 0).left, 21);
    EXPECT_EQ(model.element(ElementArray::FaceR, 0).left, 42);
}

TEST(PieceControlLayout, StackingAfterFormat)
{
    PieceControlModel model;
    model.Format(20, 10, 3, 3, kTestCellColour, kPlus.cells);
    // Worked through the send-to-back and bring-to-front steps from a new control's order.
    using A = ElementArray;
    // The list starts at the back. Elements sent to the back one by one end with the last one
    // lowest, so shadows and bars count down from 4, while squares and lines count up. The picture
    // depends on these groups: bars cover shadows, squares cover the inner edge of the bars, and
    // lines lie on top of the fill.
    std::vector<int> expected;
    for (int i = 4; i >= 0; --i) {
        expected.push_back(ElementIndex(A::ShapeShadow, i));
    }
    for (int i = 4; i >= 0; --i) {
        expected.push_back(ElementIndex(A::FaceB, i));
        expected.push_back(ElementIndex(A::FaceR, i));
    }
    for (int i = 0; i < 5; ++i) {
        expected.push_back(ElementIndex(A::ShapeMino, i));
    }
    for (int i = 0; i < 5; ++i) {
        for (const A a : {A::LineT, A::LineL, A::LineB, A::LineR}) {
            expected.push_back(ElementIndex(a, i));
        }
    }
    const std::vector<int> actual(model.stacking().begin(), model.stacking().end());
    EXPECT_EQ(actual, expected);

    // Formatting again keeps the groups in the same order.
    model.Format(20, 10, 5, 1, kTestCellColour, kRow.cells);
    // This Format started from the order the first one left, not from a new control's, and with
    // another piece; the result depends on neither.
    const std::vector<int> again(model.stacking().begin(), model.stacking().end());
    EXPECT_EQ(again, expected);
}

TEST(PieceControlLayout, NewControlShowsEverythingWithWhiteCells)
{
    const PieceControlModel model;
    for (int k = 0; k < 5; ++k) {
        for (int a = 0; a < kElementArrays; ++a) {
            EXPECT_TRUE(model.element(static_cast<ElementArray>(a), k).visible) << a << " " << k;
        }
        EXPECT_EQ(model.element(ElementArray::ShapeMino, k).fill, kNewCellColour);
    }
    EXPECT_TRUE(model.visible());
}

TEST(PieceControlLayout, LayoutWrapsInSixteenBits)
{
    PieceControlModel model;
    // (200 - 1) * 201 = 39999 does not fit; it wraps to 39999 - 65536.
    const PieceCells far{{{200, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}};
    // The pitch is 200 + 1 = 201. Signed 16-bit values end at 32767, so the left edge comes out as
    // -25537.
    model.Format(200, 10, 1, 1, kTestCellColour, far);
    EXPECT_EQ(model.element(ElementArray::ShapeMino, 0).left, 39999 - 65536);
}

// --- Pixels ------------------------------------------------------------------------------------

TEST(PieceControlPixels, DominoPicture)
{
    // Size 3: pitch 4, squares 5 x 5; shadow offset 4 so the shadow shows inside a small control.
    const PieceCells domino{{{1, 1}, {2, 1}, {2, 1}, {1, 1}, {2, 1}}};
    PieceControlModel model;
    // Format doesn't size the control, so that is done by hand. The shadow ends at column 12 and
    // row 8, and 14 by 10 leaves one empty column and row past it.
    model.setWidth(14);
    model.setHeight(10);
    model.Format(3, 4, 2, 1, kTestCellColour, domino);

    // Here # is outline, c cell, b bar, s shadow and . unpainted. The squares cover columns 0 to 4
    // and 4 to 8, and column 4 has no upright line because each cell hides the one facing the
    // other. The right bar spans columns 8 to 10, but the outline covers column 8, so two remain.
    // The shadow starts at (4, 4) and shows only beyond the bars.
    const std::vector<std::string> raisedShadowed = {
        "#########bb...", //
        "#ccccccc#bb...", //
        "#ccccccc#bb...", //
        "#ccccccc#bb...", //
        "#########bbss.", //
        "bbbbbbbbbbbss.", //
        "bbbbbbbbbbbss.", //
        "....sssssssss.", //
        "....sssssssss.", //
        "..............", //
    };
    EXPECT_EQ(Picture(model), raisedShadowed);

    model.UnShadow();
    model.D2();
    const std::vector<std::string> flat = {
        "#########.....", //
        "#ccccccc#.....", //
        "#ccccccc#.....", //
        "#ccccccc#.....", //
        "#########.....", //
        "..............", //
        "..............", //
        "..............", //
        "..............", //
        "..............", //
    };
    EXPECT_EQ(Picture(model), flat);
}

class PieceControlPieces : public ::testing::TestWithParam<NamedPiece>
{
};

TEST_P(PieceControlPieces, D3RightAfterFormatChangesNoPixel)
{
    PieceControlModel model = Formatted(GetParam());
    const auto before = Render(model);
    // Format already leaves the raised look. Since pixels are compared and not visible flags, D3
    // may show bars that Format hid: a bar between two neighbours lies behind a neighbour's square
    // or bar.
    model.D3();
    EXPECT_EQ(Render(model), before);
}

TEST_P(PieceControlPieces, FormatKeepsTheShadowAndRestoresTheRaisedLook)
{
    const NamedPiece& p = GetParam();
    PieceControlModel reference = Formatted(p);
    const auto shadowedRaised = Render(reference);
    reference.UnShadow();
    const auto plainRaised = Render(reference);
    // If the shadow painted nothing, the comparisons below could not tell whether Format had kept
    // it.
    ASSERT_NE(shadowedRaised, plainRaised);

    PieceControlModel model = Formatted(p);
    model.Shadow();
    model.D2();
    ASSERT_NE(Render(model), shadowedRaised);
    // Format undoes D2 but leaves the shadow as last set: on in this half of the test, off in the
    // next.
    model.Format(20, 10, p.width, p.height, kTestCellColour, p.cells);
    EXPECT_EQ(Render(model), shadowedRaised);

    model.UnShadow();
    model.D2();
    model.Format(20, 10, p.width, p.height, kTestCellColour, p.cells);
    EXPECT_EQ(Render(model), plainRaised);
}

TEST_P(PieceControlPieces, PieceWidthAndHeightAreIgnored)
{
    const NamedPiece& p = GetParam();
    const auto expected = Render(Formatted(p));
    // Formatted has already sized the control, so only the arguments to Format vary: zero,
    // negative, too small and too large. Positions must come from the cells alone.
    for (const auto& [w, h] : {std::pair<int, int>{0, 0}, {-3, 7}, {1, 1}, {200, 200}}) {
        PieceControlModel model = Formatted(p);
        model.Format(20, 10, static_cast<std::int16_t>(w), static_cast<std::int16_t>(h),
                     kTestCellColour, p.cells);
        EXPECT_EQ(Render(model), expected) << w << " x " << h;
    }
}

TEST_P(PieceControlPieces, CellOrderChangesNoPixel)
{
    NamedPiece p = GetParam();
    const auto expected = Render(Formatted(p));
    // This must start sorted, because next_permutation stops after the last order in sequence.
    // From here it yields 119 more orders, and those at n = 0, 5, ... 115 are rendered, 24 in all.
    std::array<int, 5> order{0, 1, 2, 3, 4};
    // Every fifth permutation keeps the run short but reaches every cell in every slot.
    int n = 0;
    while (std::next_permutation(order.begin(), order.end())) {
        if (n++ % 5 != 0) {
            continue;
        }
        PieceCells shuffled{};
        for (int k = 0; k < 5; ++k) {
            shuffled[static_cast<std::size_t>(k)] = p.cells[static_cast<std::size_t>(order[k])];
        }
        PieceControlModel model = FormattedControl(20, p.width, p.height, shuffled);
        ASSERT_EQ(Render(model), expected);
    }
}

TEST_P(PieceControlPieces, HitAreaIsThePaintedPixels)
{
    PieceControlModel model = Formatted(GetParam());
    // A visible shadow belongs to the hit area too; without it the check is about squares, lines
    // and bars. A pixel left at 0 was not painted.
    model.UnShadow();
    const auto pixels = Render(model);
    for (int y = 0; y < model.height(); ++y) {
        for (int x = 0; x < model.width(); ++x) {
            ASSERT_EQ(model.covers(x, y),
                      pixels[static_cast<std::size_t>(y * model.width() + x)] != 0)
                << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pieces, PieceControlPieces, ::testing::ValuesIn(kPieces),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(PieceControlPixels, OutlineOnlyAlongTheOuterBoundary)
{
    PieceControlModel model = Formatted(kPlus);
    model.UnShadow();
    const auto pixels = Render(model);
    const auto at = [&](int x, int y) {
        return pixels[static_cast<std::size_t>(y * model.width() + x)];
    };
    const std::uint32_t black = ColourToArgb(colours::kWindowText);
    const std::uint32_t cell = ColourToArgb(kTestCellColour);
    // The centre cell's square runs 21..42 both ways; its ring lies against the arms except at
    // the four inner corners, where the arms' outlines meet.
    for (int i = 22; i <= 41; ++i) {
        // Row 21 holds both the centre's top line and the top arm's bottom line, so it shows the
        // cell colour only if both are hidden; the other three sides work alike. The ends, 21 and
        // 42, are the corners tested next.
        EXPECT_EQ(at(i, 21), cell) << i;
        EXPECT_EQ(at(i, 42), cell) << i;
        EXPECT_EQ(at(21, i), cell) << i;
        EXPECT_EQ(at(42, i), cell) << i;
    }
    for (const auto& [x, y] : {std::pair{21, 21}, {42, 21}, {21, 42}, {42, 42}}) {
        // At (21, 21) only the far ends of two lines meet, the top arm's LineL and the left arm's
        // LineT, so lines must paint their end points.
        EXPECT_EQ(at(x, y), black) << x << "," << y;
    }
    // Outer edges: top of the top arm, left of the left arm.
    EXPECT_EQ(at(30, 0), black);
    EXPECT_EQ(at(0, 30), black);
    // The inner corner between the top and left arms: outline of both arms meets at (21, 21).
    EXPECT_EQ(at(21, 10), black);
    EXPECT_EQ(at(10, 21), black);
}

TEST(PieceControlPixels, LastColumnAndRowShadowIsCutOff)
{
    // The row of five: the shadow of the cell at X = 5 is laid out to end one pixel past the
    // control's right edge; likewise the bottom.
    PieceControlModel model = Formatted(kRow);
    ASSERT_EQ(model.width(), 21 * 5 + 10);
    ASSERT_EQ(model.height(), 21 + 10);
    const Element& shadow = model.element(ElementArray::ShapeShadow, 4);
    // The last cell starts at 4 * 21 = 84 and its shadow at 94, and 94 + 22 = 116 against a width
    // of 115. Downwards it is 10 + 22 = 32 against 31.
    EXPECT_EQ(shadow.left + shadow.width, static_cast<float>(model.width() + 1));
    EXPECT_EQ(shadow.top + shadow.height, static_cast<float>(model.height() + 1));

    const auto pixels = Render(model);
    const auto at = [&](int x, int y) {
        return pixels[static_cast<std::size_t>(y * model.width() + x)];
    };
    const std::uint32_t shadowArgb = ColourToArgb(kShadowColour);
    // The bars end at column 107 and row 23, so at these points only the shadow can give the
    // colour.
    EXPECT_EQ(at(model.width() - 1, 20), shadowArgb);
    EXPECT_EQ(at(model.width() - 1, model.height() - 1), shadowArgb);
    EXPECT_EQ(at(50, model.height() - 1), shadowArgb);
    EXPECT_TRUE(model.covers(model.width() - 1, model.height() - 1));
    EXPECT_FALSE(model.covers(model.width(), 20));
    EXPECT_FALSE(model.covers(50, model.height()));
    for (const PixelRect& r : model.hitRects()) {
        EXPECT_LE(r.x + r.width, model.width());
        EXPECT_LE(r.y + r.height, model.height());
    }
}

TEST(PieceControlPixels, TopByteOfTheColourIsDropped)
{
    PieceControlModel model = Formatted(kRow);
    // ColorSet takes effect without a new Format. Pixel (5, 5), read below, is inside the first
    // cell, clear of the outline in column 0 and row 0.
    model.ColorSet(static_cast<Colour>(0x7F000000) | kTestCellColour);
    EXPECT_EQ(Render(model)[static_cast<std::size_t>(5 * model.width() + 5)],
              ColourToArgb(kTestCellColour));
}

TEST(PieceControlPixels, RenderKeepsToTheBufferStride)
{
    PieceControlModel model = Formatted(kL);
    // Each row gets three pixels of padding. renderCovered takes the stride in bytes, four to a
    // pixel, while the indexes below count pixels. The filler is not 0, so padding that was
    // cleared would be noticed as well as padding painted over.
    const int stride = model.width() + 3;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(stride * model.height()), 0xABCDEFu);
    model.renderCovered(pixels.data(), stride * 4);
    const auto plain = Render(model);
    for (int y = 0; y < model.height(); ++y) {
        for (int x = 0; x < stride; ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y * stride + x)];
            if (x < model.width() && model.covers(x, y)) {
                ASSERT_EQ(p, plain[static_cast<std::size_t>(y * model.width() + x)]);
            } else {
                ASSERT_EQ(p, 0xABCDEFu);
            }
        }
    }
}

// Writes exactly the hit area, as the plain render paints it, and nothing else.
TEST(PieceControlPixels, RenderCoveredWritesOnlyTheHitArea)
{
    // The L leaves the upper right of its box empty even with the shadow on, so there are pixels
    // inside the control that must keep the filler.
    PieceControlModel model = Formatted(kL);
    model.Shadow();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(model.width() * model.height()),
                                      0xABCDEFu);
    model.renderCovered(pixels.data(), model.width() * 4);
    const auto plain = Render(model);
    for (int y = 0; y < model.height(); ++y) {
        for (int x = 0; x < model.width(); ++x) {
            const auto i = static_cast<std::size_t>(y * model.width() + x);
            ASSERT_EQ(pixels[i], model.covers(x, y) ? plain[i] : 0xABCDEFu) << x << "," << y;
        }
    }
}

// --- Revisions: what a view compares to know what to repaint -----------------------------------

TEST(PieceControlRevisions, EachChangeMovesTheRevisionsItConcerns)
{
    PieceControlModel model;
    struct Step
    {
        const char* what;
        std::function<void(PieceControlModel&)> run;
        int revision;
        int picture;
    };
    // The steps share one control and depend on their order: "same place" counts nothing because
    // the step before moved to that point. Moving and hiding leave the picture alone. Format
    // counts once however many elements it touches, and the picture goes on counting while the
    // control is hidden.
    const Step steps[] = {
        {"move", [](auto& m) { m.move(5, 6); }, 1, 0},
        {"same place", [](auto& m) { m.move(5, 6); }, 0, 0},
        {"width", [](auto& m) { m.setWidth(40); }, 1, 1},
        {"height", [](auto& m) { m.setHeight(30); }, 1, 1},
        {"hide", [](auto& m) { m.setVisible(false); }, 1, 0},
        {"format", [](auto& m) { m.Format(20, 10, 5, 1, kTestCellColour, kRow.cells); }, 1, 1},
        {"shadow", [](auto& m) { m.Shadow(); }, 1, 1},
        {"unshadow", [](auto& m) { m.UnShadow(); }, 1, 1},
        {"flat", [](auto& m) { m.D2(); }, 1, 1},
        {"raised", [](auto& m) { m.D3(); }, 1, 1},
        {"colour", [](auto& m) { m.ColorSet(0); }, 1, 1},
    };
    for (const Step& s : steps) {
        // Read again before each step, so only that step's difference is tested; unsigned
        // subtraction stays right even if a counter wraps.
        const std::uint32_t revision = model.revision();
        const std::uint32_t picture = model.pictureRevision();
        s.run(model);
        EXPECT_EQ(model.revision() - revision, static_cast<std::uint32_t>(s.revision)) << s.what;
        EXPECT_EQ(model.pictureRevision() - picture, static_cast<std::uint32_t>(s.picture))
            << s.what;
    }
    EXPECT_EQ(model.left(), 5);
    EXPECT_EQ(model.top(), 6);
}

TEST(PieceControlGeometry, PixelPositionRoundsHalfToEven)
{
    struct Case
    {
        float in;
        int out;
    };
    // 10.5 and 11.5 are exact in float and so true ties: one goes down to 10, the other up to 12,
    // both even. -1.6 is no tie and goes to the nearest whole number, -2.
    constexpr Case cases[] = {{10, 10},    {10.4f, 10}, {10.5f, 10},
                              {11.5f, 12}, {-0.5f, 0},  {-1.6f, -2}};
    for (const Case& c : cases) {
        PieceControlModel model;
        model.move(c.in, c.in);
        EXPECT_EQ(model.pixelLeft(), c.out) << c.in;
        EXPECT_EQ(model.pixelTop(), c.out) << c.in;
    }
}

} // namespace
} // namespace ostrivan
