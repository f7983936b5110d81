#include "piece_view/PieceControl.h"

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
const QColor kParentColour(0, 128, 0);

constexpr PieceCells kLCells{{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 4}}};

// Stands in for the main window: a plain coloured area that notes the mouse events it gets.
class Container : public QWidget
{
public:
    struct Seen
    {
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        QPointF pos;
    };

    Container()
    {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, kParentColour);
        setPalette(p);
        resize(320, 240);
    }

    std::vector<Seen> seen;

protected:
    void mousePressEvent(QMouseEvent* e) override { note(e); }
    void mouseMoveEvent(QMouseEvent* e) override { note(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { note(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { note(e); }

private:
    void note(QMouseEvent* e)
    {
        seen.push_back({e->type(), e->button(), e->buttons(), e->position()});
    }
};

// Every signal of one control, recorded in order.
struct Raised
{
    char what; // 'D' down, 'M' move, 'U' up, 'C' click
    int button = 0;
    int shift = 0;
    float x = 0;
    float y = 0;
    friend bool operator==(const Raised&, const Raised&) = default;
    friend void PrintTo(const Raised& r, std::ostream* os)
    {
        *os << r.what << "(" << r.button << ", " << r.shift << ", " << r.x << ", " << r.y << ")";
    }
};

class PieceControlWidget : public ::testing::Test
{
protected:
    void SetUp() override { container = std::make_unique<Container>(); }

    // The models outlive the widgets that show them, as the game's state outlives its window.
    PieceControlModel& newModel() { return models.emplace_back(); }

    // Lays a piece out the way the game does: hidden, sized, formatted, moved, shown.
    PieceControl* addPiece(PieceControlModel& model, float left, float top, std::int16_t w,
                           std::int16_t h, const PieceCells& cells)
    {
        model.setVisible(false);
        model.setWidth((kSize + 1) * w + 10);
        model.setHeight((kSize + 1) * h + 10);
        model.Format(kSize, 10, w, h, kTestCellColour, cells);
        model.UnShadow();
        model.move(left, top);
        model.setVisible(true);
        auto* control = new PieceControl(model, container.get());
        record(control);
        return control;
    }

    void record(PieceControl* control)
    {
        auto& log = raised[control];
        QObject::connect(control, &PieceControl::MouseDown, [&log](int b, int s, float x, float y) {
            log.push_back({'D', b, s, x, y});
        });
        QObject::connect(control, &PieceControl::MouseMove, [&log](int b, int s, float x, float y) {
            log.push_back({'M', b, s, x, y});
        });
        QObject::connect(control, &PieceControl::MouseUp, [&log](int b, int s, float x, float y) {
            log.push_back({'U', b, s, x, y});
        });
        QObject::connect(control, &PieceControl::Click, [&log] { log.push_back({'C'}); });
    }

    void showContainer()
    {
        container->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(container.get()));
    }

    QWindow* window() const { return container->windowHandle(); }
    QImage grabbed() const
    {
        return container->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // What a control raised, leaving out moves without a button: the pointer passes over
    // controls on its way to a press, and those moves say nothing here.
    std::vector<Raised> raisedBy(PieceControl* c)
    {
        std::vector<Raised> out;
        for (const Raised& r : raised[c]) {
            if (r.what != 'M' || r.button != 0) {
                out.push_back(r);
            }
        }
        return out;
    }
    // Likewise what reached the container.
    std::vector<Container::Seen> containerSaw() const
    {
        std::vector<Container::Seen> out;
        for (const Container::Seen& e : container->seen) {
            if (e.type != QEvent::MouseMove || e.buttons != Qt::NoButton) {
                out.push_back(e);
            }
        }
        return out;
    }

    std::deque<PieceControlModel> models;
    std::unique_ptr<Container> container;
    std::map<PieceControl*, std::vector<Raised>> raised;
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
    PieceControlModel& model = newModel();
    addPiece(model, 30, 20, 2, 4, kLCells);
    model.Shadow();
    showContainer();

    const QImage image = grabbed();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(model.width() * model.height()));
    model.render(pixels.data(), model.width() * 4);
    for (int y = 0; y < model.height(); ++y) {
        for (int x = 0; x < model.width(); ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y * model.width() + x)];
            const QRgb expected = p == 0 ? Rgb(kParentColour) : p;
            ASSERT_EQ(image.pixel(30 + x, 20 + y), expected) << x << "," << y;
        }
    }
}

TEST_F(PieceControlWidget, OutlineBevelAndShadowPixels)
{
    PieceControlModel& model = newModel();
    addPiece(model, 30, 20, 2, 4, kLCells);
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
    image = grabbed();
    for (const Spot& s : {Spot{22, 30, parent, "flat: no bevel beside the upright"},
                          Spot{30, 86, parent, "flat: no bevel under the foot"},
                          Spot{21, 30, black, "flat: outline stays"}}) {
        EXPECT_EQ(at(image, s.x, s.y), s.colour) << s.what;
    }

    model.Shadow();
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

// A control restyled while it cannot be seen draws only its last picture, once it shows: the
// pixels and the hit area must both be that picture's.
TEST_F(PieceControlWidget, RestyledWhileHiddenShowsAndHitsTheLatestPicture)
{
    PieceControlModel& model = newModel();
    PieceControl* control = addPiece(model, 30, 20, 2, 4, kLCells);
    const QPoint besideUpright(30 + 28, 20 + 12); // shadow when shadowed, else the parent
    model.D2();
    model.Shadow();
    showContainer();
    EXPECT_EQ(grabbed().pixel(besideUpright), Rgb(kShadowColour));
    EXPECT_EQ(grabbed().pixel(30 + 44, 20 + 70), Rgb(kParentColour)) << "flat: no bevel";
    QTest::mouseClick(window(), Qt::LeftButton, {}, besideUpright);
    EXPECT_EQ(raisedBy(control).size(), 3u) << "the shadow is part of the hit area";

    raised[control].clear();
    model.setVisible(false);
    model.UnShadow();
    model.D3();
    model.setVisible(true);
    EXPECT_EQ(grabbed().pixel(besideUpright), Rgb(kParentColour));
    EXPECT_EQ(grabbed().pixel(30 + 44, 20 + 70), Rgb(kBevelColour)) << "raised again";
    QTest::mouseClick(window(), Qt::LeftButton, {}, besideUpright);
    EXPECT_TRUE(raisedBy(control).empty());
    EXPECT_FALSE(containerSaw().empty()) << "the press went through to the parent";
}

TEST_F(PieceControlWidget, FollowsTheModel)
{
    PieceControlModel& model = newModel();
    PieceControl* control = addPiece(model, 30, 20, 2, 4, kLCells);
    showContainer();
    EXPECT_EQ(control->geometry(), QRect(30, 20, 52, 94));
    EXPECT_TRUE(control->isVisible());

    model.move(60.5f, 41.5f);
    EXPECT_EQ(control->pos(), QPoint(60, 42));
    model.setVisible(false);
    EXPECT_FALSE(control->isVisible());
    model.setVisible(true);
    model.setWidth(31);
    model.setHeight(31);
    model.Format(kSize, 10, 1, 1, kTestCellColour, {{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}});
    EXPECT_EQ(control->size(), QSize(31, 31));
    EXPECT_EQ(grabbed().pixel(60 + 10, 42 + 10), Rgb(kTestCellColour));
    // What was the upright's second cell is now outside the control.
    EXPECT_EQ(grabbed().pixel(60 + 10, 42 + 40), Rgb(kParentColour));

    // Disabling never greys the picture.
    const QImage before = grabbed();
    model.setEnabled(false);
    EXPECT_EQ(grabbed(), before);
    EXPECT_TRUE(control->isEnabled());
}

TEST(PieceControlLifetime, WidgetAndModelMayGoInEitherOrder)
{
    Container container;
    {
        PieceControlModel model;
        auto* control = new PieceControl(model, &container);
        delete control;
        model.move(5, 5); // tells no widget that is gone
        model.Format(kSize, 10, 2, 4, kTestCellColour, kLCells);
    }
    {
        // A window's children are deleted after its members: here the model goes first.
        auto model = std::make_unique<PieceControlModel>();
        auto* control = new PieceControl(*model, &container);
        model.reset();
        delete control;
    }
    SUCCEED();
}

// --- Mouse -------------------------------------------------------------------------------------

TEST_F(PieceControlWidget, EmptyCornerPassesThePressToWhatLiesBeneath)
{
    PieceControlModel& under = newModel();
    PieceControlModel& l = newModel();
    // One square's worth of piece under the L's empty corner (the L's box spans x 30..81).
    PieceControl* beneath =
        addPiece(under, 60, 20, 1, 1, {{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}});
    PieceControl* front = addPiece(l, 30, 20, 2, 4, kLCells);
    front->raise();
    showContainer();

    QTest::mousePress(window(), Qt::LeftButton, {}, QPoint(65, 25));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(65, 25));
    EXPECT_TRUE(raisedBy(front).empty());
    EXPECT_EQ(raisedBy(beneath),
              (std::vector<Raised>{{'D', 1, 0, 5, 5}, {'U', 1, 0, 5, 5}, {'C'}}));
    EXPECT_TRUE(containerSaw().empty());

    // Further into the empty corner nothing but the window lies beneath.
    QTest::mousePress(window(), Qt::LeftButton, {}, QPoint(75, 60));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(75, 60));
    EXPECT_TRUE(raisedBy(front).empty());
    ASSERT_EQ(containerSaw().size(), 2u);
    EXPECT_EQ(containerSaw()[0].type, QEvent::MouseButtonPress);
    EXPECT_EQ(containerSaw()[0].pos, QPointF(75, 60));

    // On the L itself the L takes it, in its own coordinates.
    QTest::mousePress(window(), Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_EQ(raisedBy(front), (std::vector<Raised>{{'D', 1, 0, 10, 10}}));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(40, 30));
}

TEST_F(PieceControlWidget, FlatPieceTakesNoPressOnItsFormerBevel)
{
    PieceControlModel& model = newModel();
    PieceControl* control = addPiece(model, 30, 20, 2, 4, kLCells);
    showContainer();
    QTest::mousePress(window(), Qt::LeftButton, {}, QPoint(30 + 23, 20 + 30));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(30 + 23, 20 + 30));
    EXPECT_EQ(raisedBy(control).size(), 3u);
    model.D2();
    QTest::mousePress(window(), Qt::LeftButton, {}, QPoint(30 + 23, 20 + 30));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(30 + 23, 20 + 30));
    EXPECT_EQ(raisedBy(control).size(), 3u);
    EXPECT_EQ(containerSaw().size(), 2u);
}

struct ModifierCase
{
    Qt::KeyboardModifiers modifiers;
    int shift;
};

class PieceControlModifiers : public PieceControlWidget,
                              public ::testing::WithParamInterface<ModifierCase>
{
};

TEST_P(PieceControlModifiers, RightPressAndReleaseCarryButtonAndShift)
{
    PieceControlModel& model = newModel();
    PieceControl* control = addPiece(model, 30, 20, 2, 4, kLCells);
    showContainer();
    const ModifierCase& c = GetParam();
    QTest::mousePress(window(), Qt::RightButton, c.modifiers, QPoint(40, 50));
    QTest::mouseRelease(window(), Qt::RightButton, c.modifiers, QPoint(40, 50));
    // No Click: that is the left button's.
    EXPECT_EQ(raisedBy(control),
              (std::vector<Raised>{{'D', 2, c.shift, 10, 30}, {'U', 2, c.shift, 10, 30}}));
}

INSTANTIATE_TEST_SUITE_P(
    Modifiers, PieceControlModifiers,
    ::testing::Values(ModifierCase{Qt::NoModifier, 0}, ModifierCase{Qt::ShiftModifier, 1},
                      ModifierCase{Qt::ControlModifier, 2}, ModifierCase{Qt::AltModifier, 4},
                      ModifierCase{Qt::ShiftModifier | Qt::ControlModifier, 3}));

TEST_F(PieceControlWidget, MovesWithAButtonHeldAreRaised)
{
    PieceControlModel& model = newModel();
    PieceControl* control = addPiece(model, 30, 20, 2, 4, kLCells);
    showContainer();
    QTest::mousePress(window(), Qt::LeftButton, {}, QPoint(40, 50));
    QTest::mouseMove(window(), QPoint(45, 52));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(45, 52));
    EXPECT_EQ(raisedBy(control),
              (std::vector<Raised>{
                  {'D', 1, 0, 10, 30}, {'M', 1, 0, 15, 32}, {'U', 1, 0, 15, 32}, {'C'}}));
    EXPECT_TRUE(containerSaw().empty());
}

TEST_F(PieceControlWidget, DisabledDuringThePressTheRestGoesToTheParent)
{
    PieceControlModel& model = newModel();
    PieceControl* control = addPiece(model, 30, 20, 2, 4, kLCells);
    const QMetaObject::Connection disabling =
        QObject::connect(control, &PieceControl::MouseDown,
                         [&model](int, int, float, float) { model.setEnabled(false); });
    showContainer();

    QTest::mousePress(window(), Qt::LeftButton, {}, QPoint(40, 50));
    QTest::mouseMove(window(), QPoint(45, 60));
    QTest::mouseMove(window(), QPoint(200, 150)); // far outside the piece
    QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(200, 150));

    EXPECT_EQ(raisedBy(control), (std::vector<Raised>{{'D', 1, 0, 10, 30}}));
    const std::vector<Container::Seen> saw = containerSaw();
    ASSERT_EQ(saw.size(), 3u);
    const Container::Seen& m1 = saw[0];
    const Container::Seen& m2 = saw[1];
    const Container::Seen& up = saw[2];
    EXPECT_EQ(m1.type, QEvent::MouseMove);
    EXPECT_EQ(m1.buttons, Qt::LeftButton);
    EXPECT_EQ(m1.pos, QPointF(45, 60));
    EXPECT_EQ(m2.type, QEvent::MouseMove);
    EXPECT_EQ(m2.pos, QPointF(200, 150));
    EXPECT_EQ(up.type, QEvent::MouseButtonRelease);
    EXPECT_EQ(up.button, Qt::LeftButton);
    EXPECT_EQ(up.pos, QPointF(200, 150));

    // While disabled a press on it goes to the parent as well, and so do moves over it with no
    // button held (which a parent sees only while it tracks the mouse, as without the piece).
    container->setMouseTracking(true);
    container->seen.clear();
    QTest::mouseMove(window(), QPoint(41, 51));
    QTest::mousePress(window(), Qt::LeftButton, {}, QPoint(41, 51));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(41, 51));
    EXPECT_EQ(raisedBy(control).size(), 1u);
    ASSERT_EQ(container->seen.size(), 3u);
    EXPECT_EQ(container->seen[0].type, QEvent::MouseMove);
    EXPECT_EQ(container->seen[0].pos, QPointF(41, 51));
    EXPECT_EQ(container->seen[1].type, QEvent::MouseButtonPress);
    EXPECT_EQ(container->seen[1].pos, QPointF(41, 51));
    EXPECT_EQ(container->seen[2].type, QEvent::MouseButtonRelease);

    // Enabled again, it raises its events once more.
    model.setEnabled(true);
    container->seen.clear();
    QObject::disconnect(disabling);
    raised[control].clear();
    QTest::mousePress(window(), Qt::LeftButton, {}, QPoint(42, 52));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(42, 52));
    EXPECT_EQ(raisedBy(control),
              (std::vector<Raised>{{'D', 1, 0, 12, 32}, {'U', 1, 0, 12, 32}, {'C'}}));
    EXPECT_TRUE(containerSaw().empty());
}

TEST_F(PieceControlWidget, ReEnabledBeforeTheReleaseTheReleaseStillGoesToTheParent)
{
    PieceControlModel& model = newModel();
    PieceControl* control = addPiece(model, 30, 20, 2, 4, kLCells);
    QObject::connect(control, &PieceControl::MouseDown,
                     [&model](int, int, float, float) { model.setEnabled(false); });
    showContainer();
    QTest::mousePress(window(), Qt::LeftButton, {}, QPoint(40, 50));
    QTest::mouseMove(window(), QPoint(44, 54));
    model.setEnabled(true);
    QTest::mouseMove(window(), QPoint(46, 56));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(46, 56));
    EXPECT_EQ(raisedBy(control).size(), 1u);
    ASSERT_EQ(containerSaw().size(), 3u);
    EXPECT_EQ(containerSaw()[2].type, QEvent::MouseButtonRelease);
}

TEST_F(PieceControlWidget, DoubleClickCountsAsAPress)
{
    PieceControlModel& model = newModel();
    PieceControl* control = addPiece(model, 30, 20, 2, 4, kLCells);
    showContainer();
    QTest::mouseDClick(window(), Qt::LeftButton, {}, QPoint(40, 50));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(40, 50));
    int downs = 0;
    for (const Raised& r : raisedBy(control)) {
        downs += r.what == 'D' ? 1 : 0;
    }
    EXPECT_EQ(downs, 2);
}

} // namespace
} // namespace ostrivan
