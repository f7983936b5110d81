/*
 * Checks that a piece widget carries its model's picture, position, size and visibility over to
 * the window it lies in, by reading back that window's pixels. The tests lay a piece out through
 * the fixture, show the window, then grab it as an image and sample it at the piece's origin plus
 * an offset. Changes are made on the model and reach the widget through showModel(), so that call
 * has to come between a change and the next grab. Expected colours come either from the model's
 * own rendering or from coordinates based on a cell step of kSize + 1, 21 pixels.
 */
#include "piece_view/PiecePreview.h"

#include "piece_view/PiecePictures.h"

#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

namespace ostrivan {
namespace {

using testing::kTestCellColour;

constexpr std::int16_t kSize = 20;
// Marks every place the piece leaves uncovered, so it must differ from the cell, outline, bevel
// and shadow colours.
const QColor kParentColour(0, 128, 0);

// Pairs are (column, row), counted from 1: (2, 4) starts at x = 1 * 21 = 21 and y = 3 * 21 = 63.
constexpr PieceCells kLCells{{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 4}}};

// Stands in for the colour dialog: a plain coloured area under the piece.
class Container : public QWidget
{
public:
    Container()
    {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, kParentColour);
        setPalette(p);
        resize(320, 240);
    }
};

class PieceControlWidget : public ::testing::Test
{
protected:
    void SetUp() override { container = std::make_unique<Container>(); }

    // Lays a piece out the way the game does: hidden, sized, formatted, moved, shown.
    PiecePreview* addPiece(float left, float top, std::int16_t w, std::int16_t h,
                           const PieceCells& cells)
    {
        // The container is the widget's parent and deletes it, so the returned pointer is good
        // until the fixture is torn down.
        auto* piece = new PiecePreview(container.get());
        testing::LayOut(piece->model(), left, top, kSize, w, h, cells);
        piece->showModel();
        return piece;
    }

    void showContainer()
    {
        container->show();
        // ASSERT_TRUE leaves the enclosing function, which therefore has to return void; on
        // failure it ends this helper, not the calling test.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(container.get()));
    }

    QImage grabbed() const
    {
        // The grab includes child widgets. RGB32 makes each pixel opaque, so the parent colour
        // reads as 0xFF008000 and can be compared directly with the Rgb() values.
        return container->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<Container> container;
};

QRgb Rgb(Colour c)
{
    return ColourToArgb(c);
}
QRgb Rgb(const QColor& c)
{
    return c.rgb();
}

// --- Pixels ------------------------------------------------------------------------------------

TEST_F(PieceControlWidget, ShowsTheModelsPictureOverTheParent)
{
    PiecePreview* piece = addPiece(30, 20, 2, 4, kLCells);
    PieceControlModel& model = piece->model();
    model.Shadow();
    piece->showModel();
    showContainer();

    const QImage image = grabbed();
    // Starts zeroed, so a pixel that renderCovered() does not write stays 0 and counts as
    // uncovered. The row stride passed below is in bytes, four to a pixel.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(model.width() * model.height()));
    model.renderCovered(pixels.data(), model.width() * 4);
    for (int y = 0; y < model.height(); ++y) {
        for (int x = 0; x < model.width(); ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y * model.width() + x)];
            const QRgb expected = p == 0 ? Rgb(kParentColour) : p;
            ASSERT_EQ(image.pixel(30 + x, 20 + y), expected) << x << "," << y;
        }
    }
}

// Takes one piece through three looks in turn: raised, flat, then flat with a shadow. The model
// keeps its state between the stages, so their order matters.
TEST_F(PieceControlWidget, OutlineBevelAndShadowPixels)
{
    PiecePreview* piece = addPiece(30, 20, 2, 4, kLCells);
    PieceControlModel& model = piece->model();
    showContainer();
    const QRgb black = Rgb(colours::kWindowText);
    const QRgb cell = Rgb(kTestCellColour);
    const QRgb bevel = Rgb(kBevelColour);
    const QRgb shadow = Rgb(kShadowColour);
    const QRgb parent = Rgb(kParentColour);
    const auto at = [](const QImage& image, int x, int y) { return image.pixel(30 + x, 20 + y); };

    // Raised, no shadow. Column 1 runs x 0..21; the foot (2, 4) x 21..42, y 63..84.
    QImage image = grabbed();
    struct Spot
    {
        int x, y;
        QRgb colour;
        const char* what;
    };
    // The bevel is two pixels wide outside the outline: beside the upright the outline is at x =
    // 21, the bevel at 22 and 23, and the parent shows from 24. The foot repeats this from 42,
    // with the parent at 45.
    const Spot raisedSpots[] = {
        {10, 0, black, "top outline"},
        {0, 40, black, "left outline"},
        {10, 21, cell, "no line between cells (1,1) and (1,2)"},
        {10, 42, cell, "no line between cells (1,2) and (1,3)"},
        {21, 70, cell, "no line between cells (1,4) and (2,4)"},
        {21, 30, black, "right outline of the upright"},
        {22, 30, bevel, "bevel beside the upright"},
        {23, 30, bevel, "bevel beside the upright, second pixel"},
        {24, 30, parent, "beyond the bevel"},
        {42, 70, black, "right outline of the foot"},
        {44, 70, bevel, "bevel beside the foot"},
        {45, 70, parent, "beyond the foot's bevel"},
        {30, 84, black, "bottom outline"},
        {30, 86, bevel, "bevel under the foot"},
        {30, 87, parent, "beyond the bevel under the foot"},
        {44, 86, bevel, "the bevel's outer corner is filled in"},
        {35, 10, parent, "empty corner of the box"},
    };
    for (const Spot& s : raisedSpots) {
        EXPECT_EQ(at(image, s.x, s.y), s.colour) << s.what;
    }

    model.D2();
    piece->showModel();
    image = grabbed();
    for (const Spot& s : {Spot{22, 30, parent, "flat: no bevel beside the upright"},
                          Spot{30, 86, parent, "flat: no bevel under the foot"},
                          Spot{21, 30, black, "flat: outline stays"}}) {
        EXPECT_EQ(at(image, s.x, s.y), s.colour) << s.what;
    }

    model.Shadow();
    piece->showModel();
    image = grabbed();
    // The upright's shadow squares run x 10..31: ten pixels right of its outline at 21. The
    // foot's run x 31..52, y 73..94, but the control is 52 x 94, so column 52 and row 94 are cut.
    for (const Spot& s : {Spot{31, 12, shadow, "right edge of the upright's shadow"},
                          Spot{32, 12, parent, "just past the upright's shadow"},
                          Spot{51, 90, shadow, "last column of the control"},
                          Spot{52, 90, parent, "the cut-off shadow column"},
                          Spot{40, 93, shadow, "last row of the control"},
                          Spot{40, 94, parent, "the cut-off shadow row"},
                          Spot{28, 12, shadow, "shadow beside the upright"},
                          Spot{35, 10, parent, "empty corner stays clear"}}) {
        EXPECT_EQ(at(image, s.x, s.y), s.colour) << s.what;
    }
}

// A piece restyled while it cannot be seen shows its last picture once it shows, and its hit
// area is that picture's: the cached image is drawn again because the picture changed.
TEST_F(PieceControlWidget, RestyledWhileHiddenShowsAndHitsTheLatestPicture)
{
    PiecePreview* piece = addPiece(30, 20, 2, 4, kLCells);
    PieceControlModel& model = piece->model();
    // Row 12 lies below the shadow's top at 10, and column 28 is past the bevel's last column, 23,
    // but within the shadow's 10..31, so the shadow alone can colour this point.
    const QPoint besideUpright(30 + 28, 20 + 12); // shadow when shadowed, else the parent
    model.D2();
    model.Shadow();
    piece->showModel();
    showContainer();
    EXPECT_EQ(grabbed().pixel(besideUpright), Rgb(kShadowColour));
    // Row 70 is above the foot's shadow, which starts at 73, so no shadow can hide whether the
    // bevel is there.
    EXPECT_EQ(grabbed().pixel(30 + 44, 20 + 70), Rgb(kParentColour)) << "flat: no bevel";
    EXPECT_TRUE(model.covers(28, 12)) << "the shadow is part of the hit area";

    // The model is hidden and shown again before showModel() runs, so that single call has to
    // bring both style changes to the widget.
    model.setVisible(false);
    model.UnShadow();
    model.D3();
    model.setVisible(true);
    piece->showModel();
    EXPECT_EQ(grabbed().pixel(besideUpright), Rgb(kParentColour));
    EXPECT_EQ(grabbed().pixel(30 + 44, 20 + 70), Rgb(kBevelColour)) << "raised again";
    EXPECT_FALSE(model.covers(28, 12));
}

TEST_F(PieceControlWidget, FollowsTheModel)
{
    PiecePreview* control = addPiece(30, 20, 2, 4, kLCells);
    PieceControlModel& model = control->model();
    showContainer();
    EXPECT_EQ(control->geometry(), QRect(30, 20, 52, 94));
    // A child widget counts as visible only while its parent is shown, so showContainer() has to
    // come first.
    EXPECT_TRUE(control->isVisible());

    model.move(60.5f, 41.5f);
    control->showModel();
    // Halves go to the even neighbour: 60.5 becomes 60 and 41.5 becomes 42.
    EXPECT_EQ(control->pos(), QPoint(60, 42));
    model.setVisible(false);
    control->showModel();
    EXPECT_FALSE(control->isVisible());
    model.setVisible(true);
    model.setWidth(31);
    model.setHeight(31);
    // A piece has five cell entries, so a single square repeats (1, 1). The size set above is 21 *
    // 1 + 10 = 31.
    model.Format(kSize, 10, 1, 1, kTestCellColour, {{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}});
    control->showModel();
    EXPECT_EQ(control->size(), QSize(31, 31));
    EXPECT_EQ(grabbed().pixel(60 + 10, 42 + 10), Rgb(kTestCellColour));
    // What was the upright's second cell is now outside the control.
    EXPECT_EQ(grabbed().pixel(60 + 10, 42 + 40), Rgb(kParentColour));
}

} // namespace
} // namespace ostrivan
