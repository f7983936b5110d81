// Play on the real main window: presses, drags, drops, turns and lifts sent as real mouse events
// through Qt's dispatch, read back from the game's state and from grabbed pixels.
#include "app/PlayWindowFixture.h"
#include "board/BoardDrawing.h"
#include "support/FilledPicture.h"
#include "support/StandardBoard.h"

#include <QPaintEvent>
#include <QRegion>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace ostrivan::test {
namespace {

// Every pixel of every empty cell shows the band colour exactly when it lies in a band region
// of an occupied cell, worked out from the board bytes alone; pixels that a shown piece control
// covers are left out, since a loose piece may lie over empty cells.
void ExpectBandInvariant(const QImage& image, const GameState& game)
{
    const int w = image.width();
    const int h = image.height();
    std::vector<bool> band(static_cast<std::size_t>(w * h), false);
    std::vector<bool> covered(static_cast<std::size_t>(w * h), false);
    const auto fill = [w, h](std::vector<bool>& mask, int x1, int y1, int x2, int y2) {
        for (int y = std::max(y1, 0); y <= std::min(y2, h - 1); ++y) {
            for (int x = std::max(x1, 0); x <= std::min(x2, w - 1); ++x)
                mask[static_cast<std::size_t>(y * w + x)] = true;
        }
    };
    const auto originX = [](int c) { return kBoardX + 1 + (c - 1) * kPitchPx; };
    const auto originY = [](int r) { return kBoardY + 1 + (r - 1) * kPitchPx; };
    constexpr int S = kCell;
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            if (game.board.at(c, r) == 0)
                continue;
            const int X = originX(c);
            const int Y = originY(r);
            if (c < kColumns)
                fill(band, X + S + 1, Y, X + S + 3, Y + S - 1);
            if (r < kRows)
                fill(band, X, Y + S + 1, X + S - 1, Y + S + 3);
            if (c < kColumns && r < kRows)
                fill(band, X + S + 1, Y + S + 1, X + S + 3, Y + S + 3);
        }
    }
    for (int n = 1; n <= kPieceCount; ++n) {
        const PixelRect control = game.pieceRect(n);
        for (const FilledRect& part : PieceDrawing(game.pieceLook(n))) {
            const PixelRect& r = part.rect;
            const int x = control.x + r.x;
            const int y = control.y + r.y;
            fill(covered, x, y, x + r.width - 1, y + r.height - 1);
        }
    }

    int wrong = 0;
    std::string first;
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            if (game.board.at(c, r) != 0)
                continue;
            for (int y = originY(r); y < originY(r) + S; ++y) {
                for (int x = originX(c); x < originX(c) + S; ++x) {
                    const auto i = static_cast<std::size_t>(y * w + x);
                    if (covered[i])
                        continue;
                    const QRgb p = image.pixel(x, y);
                    const Rgb seen{qRed(p), qGreen(p), qBlue(p)};
                    const Rgb expected = band[i] ? kBandRgb : kEmptyRgb;
                    if (seen != expected && wrong++ == 0) {
                        first = "cell (" + std::to_string(c) + "," + std::to_string(r) +
                                ") pixel " + std::to_string(x) + "," + std::to_string(y);
                    }
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "first at " << first;
}

// ---------------------------------------------------------------------------------------------
// Dropping

struct SnapCase
{
    const char* name;
    QPoint corner; // where the release leaves the piece's top-left corner
    bool fits;
    int column; // the piece's top-left cell when it fits
    int row;
    friend void PrintTo(const SnapCase& c, std::ostream* os) { *os << c.name; }
};

// Piece 2 is the row of five. With a cell size of 31 a corner from 10 pixels before a grid
// line to 21 after it lands in that column; column 1 reaches out to 41 pixels left.
const SnapCase kSnapCases[] = {
    {"ExactCrossing", SnapPoint(3, 2), true, 3, 2},
    {"TwentyOneRightStaysNotNearest", SnapPoint(3, 2) + QPoint(21, 0), true, 3, 2},
    {"TwentyTwoRightIsNextColumn", SnapPoint(3, 2) + QPoint(22, 0), true, 4, 2},
    {"TenBeforeBothLines", SnapPoint(3, 2) + QPoint(-10, -10), true, 3, 2},
    {"ElevenBeforeIsColumnBefore", SnapPoint(3, 2) + QPoint(-11, 0), true, 2, 2},
    {"TwentyOneDownStays", SnapPoint(3, 3) + QPoint(0, 21), true, 3, 3},
    {"TwentyTwoDownIsNextRow", SnapPoint(3, 3) + QPoint(0, 22), true, 3, 4},
    {"FortyOneOutsideIsFirstCell", SnapPoint(1, 1) + QPoint(-41, -41), true, 1, 1},
    {"FortyTwoLeftIsNoColumn", SnapPoint(1, 2) + QPoint(-42, 0), false, 0, 0},
    {"PastTheRightEdge", SnapPoint(7, 1), false, 0, 0},
};

class DropSnap : public PlayWindow, public ::testing::WithParamInterface<SnapCase>
{
};

TEST_P(DropSnap, SnapsToTheCellOfCornerPlusAThird)
{
    const SnapCase& c = GetParam();
    drag(2, c.corner);

    ASSERT_EQ(game().piece(2).OnBoard, c.fits);
    if (c.fits) {
        EXPECT_EQ(corner(2), SnapPoint(c.column, c.row));
        EXPECT_EQ(rectOf(2).topLeft(), SnapPoint(c.column, c.row));
        std::set<std::pair<int, int>> expected;
        for (int k = 0; k < 5; ++k)
            expected.emplace(c.column + k, c.row);
        EXPECT_EQ(cellsOf(2), expected);
        EXPECT_EQ(game().SelPiece, 0);
    } else {
        EXPECT_EQ(corner(2), c.corner);
        EXPECT_EQ(rectOf(2).topLeft(), c.corner);
        EXPECT_TRUE(cellsOf(2).empty());
        EXPECT_EQ(game().SelPiece, 2);
    }
    EXPECT_TRUE(piecesTakePresses(true));
}

INSTANTIATE_TEST_SUITE_P(Corners, DropSnap, ::testing::ValuesIn(kSnapCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(PlayWindow, PlacedPieceLiesFlatWithItsBandsOnEmptyNeighbours)
{
    drag(2, SnapPoint(2, 2));
    ASSERT_TRUE(game().piece(2).OnBoard);
    EXPECT_EQ(rectOf(2), QRect(160, 72, 170, 42));
    EXPECT_FALSE(raised(2));
    EXPECT_FALSE(shadowShown(2));

    const QImage image = grabSurface();
    // Where the raised look would put its bevel over grid lines, the grid shows: below the
    // joint of the first two cells, and right of the top-right corner.
    EXPECT_EQ(at(image, 192, 105), kGridRgb);
    EXPECT_EQ(at(image, 192, 106), kGridRgb);
    EXPECT_EQ(at(image, 321, 72), kGridRgb);
    EXPECT_EQ(at(image, 322, 72), kGridRgb);
    // Everywhere in the control's rectangle that no cell square or outline covers, the board
    // itself shows through.
    const PieceLook model = game().pieceLook(2);
    testing::FilledPicture board(kClientWidth, kClientHeight, colours::kWindowBackground);
    board.fill(BoardDrawing(game().board));
    for (int y = 0; y < game().pieceRect(2).height; ++y) {
        for (int x = 0; x < game().pieceRect(2).width; ++x) {
            if (PieceCovers(model, x, y))
                continue;
            ASSERT_EQ(at(image, 160 + x, 72 + y), RgbOf(board.pixel(160 + x, 72 + y)))
                << x << "," << y;
        }
    }
    // The bands: right of the last cell in cell (7, 2), under each cell in row 3.
    EXPECT_EQ(at(image, 321, 90), kBandRgb);
    EXPECT_EQ(at(image, 323, 90), kBandRgb);
    EXPECT_EQ(at(image, 324, 90), kEmptyRgb);
    EXPECT_EQ(at(image, 170, 107), kBandRgb);
    EXPECT_EQ(at(image, 170, 108), kEmptyRgb);
    ExpectBandInvariant(image, game());
}

TEST_F(PlayWindow, PlacedPieceGoesBehindALoosePieceOverTheBoard)
{
    // The row of five hangs past the right edge and stays loose over cells (7..10, 1).
    drag(2, SnapPoint(7, 1));
    ASSERT_FALSE(game().piece(2).OnBoard);
    // Piece 11 (.## / ###) then fits at (8, 1), under the loose piece's box.
    drag(11, SnapPoint(8, 1));
    ASSERT_TRUE(game().piece(11).OnBoard);

    EXPECT_EQ(paintOrder().front(), 11);
    EXPECT_EQ(game().stacking().front(), 11);
    const QImage image = grabSurface();
    EXPECT_EQ(at(image, 128 + 8 * 32 + 16, 56), pieceRgb(2));  // cell (9, 1): both
    EXPECT_EQ(at(image, 128 + 8 * 32 + 16, 88), pieceRgb(11)); // cell (9, 2): only 11
}

TEST_F(PlayWindow, DropThatDoesNotFitStaysSelectedWithItsShadowWhereReleased)
{
    const QPoint where = SnapPoint(7, 2); // columns 7 to 11: one too many
    drag(2, where);

    EXPECT_FALSE(game().piece(2).OnBoard);
    EXPECT_EQ(game().SelPiece, 2);
    EXPECT_EQ(corner(2), where);
    EXPECT_TRUE(raised(2));
    EXPECT_TRUE(piecesTakePresses(true));
    EXPECT_EQ(game().board.cells, CellArray{});
    // Under the first cell's shadow square, below the cells and bars, lies cell (7, 3).
    const QPoint shadowPixel = where + QPoint(20, 38);
    EXPECT_EQ(at(grabSurface(), shadowPixel.x(), shadowPixel.y()), kShadowRgb);

    click({300, 20}); // the window background: the piece still does not fit, the shadow goes
    EXPECT_EQ(game().SelPiece, 0);
    EXPECT_EQ(corner(2), where);
    EXPECT_EQ(at(grabSurface(), shadowPixel.x(), shadowPixel.y()), kEmptyRgb);
}

// ---------------------------------------------------------------------------------------------
// Where presses go

TEST_F(PlayWindow, PressInAnEmptyCornerOfTheCrossReachesTheWindow)
{
    click(pointOn(2));
    ASSERT_EQ(game().SelPiece, 2);

    const QPoint corner1 = corner(1) + QPoint(5, 5);
    ASSERT_TRUE(rectOf(1).contains(corner1));
    ASSERT_FALSE(PieceCovers(game().pieceLook(1), 5, 5));
    PieceSpy pieceDown(surface(), 1, PieceSpy::Kind::MouseDown);
    QSignalSpy windowDown(surface(), &BoardView::mouseDown);
    click(corner1);

    EXPECT_EQ(pieceDown.count(), 0);
    EXPECT_EQ(windowDown.count(), 1);
    EXPECT_EQ(game().SelPiece, 0);
    EXPECT_FALSE(shadowShown(2));
}

TEST_F(PlayWindow, PressInTheHoleOfAPieceReachesThePieceBeneath)
{
    // Piece 4 (### / #.#) laid so that its hole lies over the middle of piece 2's third cell.
    const QPoint target = cellCentre(2, 2);
    drag(4, target - QPoint(48, 48));
    click({300, 20});
    ASSERT_EQ(corner(4), target - QPoint(48, 48));
    ASSERT_EQ(game().SelPiece, 0);
    const std::vector<int> stacking = paintOrder();
    ASSERT_GT(std::find(stacking.begin(), stacking.end(), 4),
              std::find(stacking.begin(), stacking.end(), 2)); // 4 lies in front
    ASSERT_TRUE(rectOf(4).contains(target));
    ASSERT_FALSE(PieceCovers(game().pieceLook(4), 48, 48));

    PieceSpy down4(surface(), 4, PieceSpy::Kind::MouseDown);
    PieceSpy down2(surface(), 2, PieceSpy::Kind::MouseDown);
    click(target);
    EXPECT_EQ(down4.count(), 0);
    EXPECT_EQ(down2.count(), 1);
    EXPECT_EQ(game().SelPiece, 2);
}

struct Seen
{
    int buttons;
    QPoint at;
    friend bool operator==(const Seen&, const Seen&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Seen& s)
    {
        return os << s.buttons << "@" << s.at.x() << "," << s.at.y();
    }
};

TEST_F(PlayWindow, DragReachesTheWindowInItsCoordinatesAndNoPieceReacts)
{
    std::vector<Seen> moves;
    std::vector<Seen> ups;
    QObject::connect(surface(), &BoardView::mouseMove, [&](int b, int, float x, float y) {
        moves.push_back({b, QPointF(x, y).toPoint()});
    });
    QObject::connect(surface(), &BoardView::mouseUp, [&](int b, int, float x, float y) {
        ups.push_back({b, QPointF(x, y).toPoint()});
    });

    const QPoint start = pointOn(2);
    press(start);
    ASSERT_EQ(game().SelPiece, 2);
    ASSERT_TRUE(piecesTakePresses(false));
    const QPoint grip = start - corner(2);

    std::vector<std::unique_ptr<PieceSpy>> spies;
    for (int n = 1; n <= kPieceCount; ++n) {
        for (const PieceSpy::Kind kind : {PieceSpy::Kind::MouseDown, PieceSpy::Kind::MouseMove,
                                          PieceSpy::Kind::MouseUp, PieceSpy::Kind::Click})
            spies.push_back(std::make_unique<PieceSpy>(surface(), n, kind));
    }
    moves.clear();
    // Over piece 4, over piece 9, then onto the board so the corner reaches cell (1, 1).
    const std::vector<QPoint> path = {start + QPoint(3, 1), cellCentre(4, 0), cellCentre(9, 0),
                                      SnapPoint(1, 1) + grip};
    for (const QPoint p : path)
        move(p);
    release(path.back());

    std::vector<Seen> expectedMoves;
    for (const QPoint p : path)
        expectedMoves.push_back({mouse::kLeft, p}); // the left button travels with each move
    EXPECT_EQ(moves, expectedMoves);
    EXPECT_EQ(ups, (std::vector<Seen>{{mouse::kLeft, path.back()}}));
    for (const auto& spy : spies)
        EXPECT_EQ(spy->count(), 0) << spy->name();
    EXPECT_TRUE(game().piece(2).OnBoard);
    EXPECT_EQ(corner(2), SnapPoint(1, 1));
    EXPECT_TRUE(piecesTakePresses(true));
}

TEST_F(PlayWindow, ReleaseOutsideTheWindowIsRecoveredByTheNextPress)
{
    std::vector<Seen> ups;
    QObject::connect(surface(), &BoardView::mouseUp, [&](int b, int, float x, float y) {
        ups.push_back({b, QPointF(x, y).toPoint()});
    });
    drag(2, SnapPoint(1, 1), false);
    releaseElsewhere(Qt::LeftButton);
    ASSERT_TRUE(ups.empty());
    ASSERT_EQ(game().SelPiece, 2);
    ASSERT_TRUE(piecesTakePresses(false));
    ASSERT_FALSE(game().piece(2).OnBoard);

    // Even over a piece, the press now belongs to the window: it puts the piece down.
    PieceSpy down5(surface(), 5, PieceSpy::Kind::MouseDown);
    QSignalSpy windowDown(surface(), &BoardView::mouseDown);
    click(cellCentre(5, 0));
    EXPECT_EQ(down5.count(), 0);
    EXPECT_EQ(windowDown.count(), 1);
    EXPECT_TRUE(game().piece(2).OnBoard);
    EXPECT_EQ(corner(2), SnapPoint(1, 1));
    EXPECT_EQ(game().SelPiece, 0);
    EXPECT_TRUE(piecesTakePresses(true));

    click(cellCentre(5, 0)); // and the pieces take presses again
    EXPECT_EQ(down5.count(), 1);
    EXPECT_EQ(game().SelPiece, 5);
}

// ---------------------------------------------------------------------------------------------
// Turning and mirroring

struct TurnCase
{
    const char* name;
    Qt::KeyboardModifiers modifiers;
    QPoint corner;
    std::int16_t width;
    std::int16_t height;
    PieceCells cells;
    friend void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }
};

constexpr PieceCells kTurned8{{{1, 1}, {2, 4}, {2, 3}, {2, 2}, {2, 1}}};
constexpr PieceCells kMirrored8{{{1, 1}, {4, 2}, {3, 2}, {2, 2}, {1, 2}}};

const TurnCase kTurnCases[] = {
    {"Plain", Qt::NoModifier, {447, 371}, 2, 4, kTurned8},
    {"Shift", Qt::ShiftModifier, {479, 339}, 4, 2, kMirrored8},
    {"Ctrl", Qt::ControlModifier, {479, 339}, 4, 2, kMirrored8},
    {"Alt", Qt::AltModifier, {479, 339}, 4, 2, kMirrored8},
    {"ShiftAlt", Qt::ShiftModifier | Qt::AltModifier, {479, 339}, 4, 2, kMirrored8},
};

class RightClick : public PlayWindow, public ::testing::WithParamInterface<TurnCase>
{
};

TEST_P(RightClick, TurnsOrMirrorsTheSelectedPieceAboutThePointer)
{
    const TurnCase& c = GetParam();
    ASSERT_EQ(corner(8), QPoint(383, 339));
    const QPoint pointer = corner(8) + QPoint(100, 40);
    click(pointer);
    ASSERT_EQ(game().SelPiece, 8);
    ASSERT_EQ(corner(8), QPoint(383, 339)); // in the tray: the release put nothing down

    click(pointer, Qt::RightButton, c.modifiers);

    const PieceInfo& piece = game().piece(8);
    EXPECT_EQ(corner(8), c.corner);
    EXPECT_EQ(piece.Shape.width, c.width);
    EXPECT_EQ(piece.Shape.height, c.height);
    EXPECT_EQ(piece.Shape.cells, c.cells);
    EXPECT_EQ(rectOf(8), QRect(c.corner, QSize(32 * c.width + 10, 32 * c.height + 10)));
    EXPECT_EQ(game().SelPiece, 8);
    EXPECT_TRUE(shadowShown(8));
    EXPECT_TRUE(raised(8));
    // The clicked cell stays under the pointer; the rest may reach past the window's edge.
    EXPECT_EQ(at(grabSurface(), pointer.x(), pointer.y()), pieceRgb(8));
}

INSTANTIATE_TEST_SUITE_P(Modifiers, RightClick, ::testing::ValuesIn(kTurnCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(PlayWindow, RightClickOnAPieceThatIsNotSelectedChangesNothing)
{
    const QPoint pointer = corner(8) + QPoint(100, 40);
    for (const bool otherSelected : {false, true}) {
        SCOPED_TRACE(otherSelected);
        if (otherSelected) {
            click(pointOn(2));
            ASSERT_EQ(game().SelPiece, 2);
        }
        const PieceInfo before = game().piece(8);
        const int selected = game().SelPiece;
        for (const Qt::KeyboardModifiers m :
             {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)})
            click(pointer, Qt::RightButton, m);
        EXPECT_EQ(game().piece(8), before);
        EXPECT_EQ(corner(8), QPoint(383, 339));
        EXPECT_EQ(game().SelPiece, selected);
        EXPECT_FALSE(shadowShown(8));
    }
}

// ---------------------------------------------------------------------------------------------
// Lifting

TEST_F(PlayWindow, ClickOnAPlacedPieceLiftsItAndASecondClickPutsItBack)
{
    const QPoint snap = SnapPoint(4, 3);
    drag(11, snap);
    ASSERT_TRUE(game().piece(11).OnBoard);
    const auto cells = cellsOf(11);
    ASSERT_EQ(cells.size(), 5u);

    const QPoint p = pointOn(11);
    click(p);
    EXPECT_EQ(corner(11), snap - QPoint(3, 3));
    EXPECT_EQ(game().SelPiece, 11);
    EXPECT_FALSE(game().piece(11).OnBoard);
    EXPECT_TRUE(cellsOf(11).empty());
    EXPECT_TRUE(raised(11));
    EXPECT_TRUE(shadowShown(11));
    EXPECT_EQ(paintOrder().back(), 11);
    EXPECT_TRUE(piecesTakePresses(true)); // the release reached the window
    QImage image = grabSurface();
    const QPoint lifted = corner(11);
    EXPECT_EQ(at(image, lifted.x() + 16, lifted.y() + 65), kBandRgb);    // bevel under the cells
    EXPECT_EQ(at(image, lifted.x() + 100, lifted.y() + 70), kShadowRgb); // shadow over a cell
    ExpectBandInvariant(image, game());

    click(p);
    EXPECT_EQ(corner(11), snap);
    EXPECT_EQ(cellsOf(11), cells);
    EXPECT_TRUE(game().piece(11).OnBoard);
    EXPECT_FALSE(raised(11));
    EXPECT_FALSE(shadowShown(11));
    EXPECT_EQ(game().SelPiece, 0);
    image = grabSurface();
    // The shadow has gone from cell (7, 5); what shows there is the corner square of (6, 4).
    EXPECT_EQ(at(image, lifted.x() + 100, lifted.y() + 70), kBandRgb);
    ExpectBandInvariant(image, game());
}

struct LiftMove
{
    const char* name;
    QPoint by; // how far the pointer moves after the press that lifts the piece
    bool staysLifted;
    QPoint corner;    // from the snap position
    QPoint cellShift; // columns and rows the piece's cells move
    friend void PrintTo(const LiftMove& c, std::ostream* os) { *os << c.name; }
};

// The lift shifts the piece by (-3, -3); the distance counts from where it lay on the board.
const LiftMove kLiftMoves[] = {
    {"NoMove", {0, 0}, true, {-3, -3}, {}},
    {"TenInAll", {8, 8}, true, {5, 5}, {}},
    {"ElevenInAllDropsOnTheSameCells", {9, 8}, false, {0, 0}, {0, 0}},
    {"OneColumnRight", {35, 3}, false, {32, 0}, {1, 0}},
    {"OneRowUp", {3, -29}, false, {0, -32}, {0, -1}},
};

class Lift : public PlayWindow, public ::testing::WithParamInterface<LiftMove>
{
};

TEST_P(Lift, MovingMoreThanTenPixelsMakesTheReleaseDrop)
{
    const LiftMove& m = GetParam();
    const QPoint snap = SnapPoint(4, 3);
    drag(11, snap);
    ASSERT_TRUE(game().piece(11).OnBoard);
    std::set<std::pair<int, int>> expectedCells;
    for (const auto& [c, r] : cellsOf(11))
        expectedCells.emplace(c + m.cellShift.x(), r + m.cellShift.y());

    const QPoint p = pointOn(11);
    press(p);
    if (m.by != QPoint())
        move(p + m.by);
    release(p + m.by);

    EXPECT_EQ(corner(11), snap + m.corner);
    EXPECT_EQ(game().piece(11).OnBoard, !m.staysLifted);
    EXPECT_EQ(game().SelPiece, m.staysLifted ? 11 : 0);
    if (m.staysLifted) {
        EXPECT_TRUE(cellsOf(11).empty());
    } else {
        EXPECT_EQ(cellsOf(11), expectedCells);
    }
    ExpectBandInvariant(grabSurface(), game());
}

INSTANTIATE_TEST_SUITE_P(Moves, Lift, ::testing::ValuesIn(kLiftMoves),
                         [](const auto& c) { return std::string(c.param.name); });

// ---------------------------------------------------------------------------------------------
// Bands under random play

class RandomPlay : public PlayWindow, public ::testing::WithParamInterface<unsigned>
{
protected:
    std::mt19937 rng{GetParam()};
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

    // A corner over the board at most one cell past its right or bottom edge, anywhere from 10
    // pixels before to 21 after a grid crossing.
    QPoint randomCorner(int n)
    {
        const PieceInfo& piece = game().piece(n);
        const int column = pick(1, kColumns + 2 - piece.Shape.width);
        const int row = pick(1, kRows + 2 - piece.Shape.height);
        return SnapPoint(column, row) + QPoint(pick(-10, 21), pick(-10, 21));
    }
};

TEST_P(RandomPlay, EmptyCellsShowExactlyTheBandsOfOccupiedOnes)
{
    int placedOnce = 0;
    for (int step = 0; step < 36; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const int n = pick(1, kPieceCount);
        const QPoint at = pointOn(n);
        const int what = pick(0, 9);
        if (at.isNull())
            continue;
        PieceSpy pressed(surface(), n, PieceSpy::Kind::MouseDown);
        if (what <= 5) {
            dragFrom(n, at, randomCorner(n));
        } else if (what <= 7) {
            click(at); // lifts a placed piece, selects a loose one, or puts a lifted one back
        } else if (what == 8) {
            const QPoint to = at + QPoint(pick(-14, 14), pick(-14, 14));
            press(at);
            move(to);
            release(to);
        } else {
            if (game().pieceAt(300, 20) == 0)
                click({300, 20});
            continue;
        }
        ASSERT_EQ(pressed.count(), 1) << "the press missed piece " << n;
        ASSERT_TRUE(piecesTakePresses(true));
        placedOnce += game().piece(n).OnBoard ? 1 : 0;
        ExpectBandInvariant(grabSurface(), game());
        if (HasFailure())
            return;
    }
    EXPECT_GT(placedOnce, 5); // the sequence really put pieces on the board
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Values(7u, 2024u, 90001u));

// ---------------------------------------------------------------------------------------------
// The selection's states

enum class Step
{
    PressPiece,   // left press on piece 2, held
    MoveHeld,     // with the left button held, a move that keeps piece 2 in the tray
    MoveToFit,    // with the left button held, a move that puts its corner on cell (1, 1)
    MoveToRefuse, // likewise onto cell (7, 1), where it hangs past the edge
    Release,      // left release where the pointer is
    ClickPiece,   // left click on piece 2
    RightClickPiece,
    PressBackground,
    RightPressHere, // a right click where the pointer is, the left button still held
};

enum class State
{
    Idle,
    Selected,
    Pressing,
};

struct Transition
{
    const char* name;
    std::vector<Step> before;
    Step event;
    State to;
    bool onBoard;
    friend void PrintTo(const Transition& c, std::ostream* os) { *os << c.name; }
};

const Transition kTransitions[] = {
    {"IdlePressPiece", {}, Step::PressPiece, State::Pressing, false},
    {"IdlePressBackground", {}, Step::PressBackground, State::Idle, false},
    {"PressingMove", {Step::PressPiece}, Step::MoveHeld, State::Pressing, false},
    {"PressingReleaseInTray",
     {Step::PressPiece, Step::MoveHeld},
     Step::Release,
     State::Selected,
     false},
    {"PressingReleaseFits", {Step::PressPiece, Step::MoveToFit}, Step::Release, State::Idle, true},
    {"PressingReleaseRefused",
     {Step::PressPiece, Step::MoveToRefuse},
     Step::Release,
     State::Selected,
     false},
    {"PressingOtherButtonPutsDown",
     {Step::PressPiece, Step::MoveToFit},
     Step::RightPressHere,
     State::Idle,
     true},
    {"PlacedClickLifts",
     {Step::PressPiece, Step::MoveToFit, Step::Release},
     Step::ClickPiece,
     State::Selected,
     false},
    {"SelectedPressPiece", {Step::ClickPiece}, Step::PressPiece, State::Pressing, false},
    {"SelectedPressBackground", {Step::ClickPiece}, Step::PressBackground, State::Idle, false},
    {"SelectedRightClick", {Step::ClickPiece}, Step::RightClickPiece, State::Selected, false},
};

class SelectionStates : public PlayWindow, public ::testing::WithParamInterface<Transition>
{
protected:
    void perform(Step step)
    {
        switch (step) {
        case Step::PressPiece:
            m_pointer = pointOn(2);
            press(m_pointer);
            m_grip = m_pointer - corner(2);
            break;
        case Step::MoveHeld:
            m_pointer += QPoint(6, 4);
            move(m_pointer);
            break;
        case Step::MoveToFit:
            m_pointer = SnapPoint(1, 1) + m_grip;
            move(m_pointer);
            break;
        case Step::MoveToRefuse:
            m_pointer = SnapPoint(7, 1) + m_grip;
            move(m_pointer);
            break;
        case Step::Release:
            release(m_pointer);
            break;
        case Step::ClickPiece:
            m_pointer = pointOn(2);
            click(m_pointer);
            break;
        case Step::RightClickPiece:
            m_pointer = pointOn(2);
            click(m_pointer, Qt::RightButton);
            break;
        case Step::PressBackground:
            m_pointer = {300, 20};
            click(m_pointer);
            break;
        case Step::RightPressHere:
            click(m_pointer, Qt::RightButton);
            break;
        }
    }

    QPoint m_pointer;
    QPoint m_grip;
};

TEST_P(SelectionStates, RealEventsMoveBetweenIdleSelectedAndPressing)
{
    const Transition& t = GetParam();
    for (const Step s : t.before)
        perform(s);
    const PieceInfo before = game().piece(2);
    const QPoint cornerBefore = corner(2);
    perform(t.event);

    const bool selected = t.to != State::Idle;
    EXPECT_EQ(game().SelPiece, selected ? 2 : 0);
    EXPECT_TRUE(piecesTakePresses(t.to != State::Pressing));
    EXPECT_EQ(shadowShown(2), selected);
    EXPECT_EQ(game().piece(2).OnBoard, t.onBoard);
    EXPECT_EQ(raised(2), !t.onBoard);
    for (int n = 1; n <= kPieceCount; ++n) {
        if (n != 2) {
            EXPECT_FALSE(shadowShown(n)) << n;
        }
    }
    if (t.event == Step::MoveHeld) {
        EXPECT_EQ(corner(2), cornerBefore + QPoint(6, 4));
    }
    if (t.event == Step::RightClickPiece) {
        EXPECT_EQ(game().piece(2).Shape.width, before.Shape.height);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SelectionStates, ::testing::ValuesIn(kTransitions),
                         [](const auto& c) { return std::string(c.param.name); });

// ---------------------------------------------------------------------------------------------
// Repainting

// Notes the region of every paint of the watched widgets, in the surface's coordinates.
class PaintLog : public QObject
{
public:
    explicit PaintLog(QWidget* surface) : m_surface(surface) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(watched);
            const QRegion r = static_cast<QPaintEvent*>(event)->region();
            painted +=
                r.translated(widget == m_surface ? QPoint() : widget->mapTo(m_surface, QPoint()));
            ++count;
        }
        return false;
    }

    QRegion painted;
    int count = 0;

private:
    QWidget* m_surface;
};

void Flush()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The old and new place of a step overlap but for a few pixels: they are repainted as the box
// around both, and nothing beyond it.
TEST_F(PlayWindow, MovingADraggedPieceRepaintsOnlyTheBoxAroundItsOldAndNewRectangles)
{
    PaintLog log(surface());
    surface()->installEventFilter(&log);

    const QPoint start = pointOn(2);
    press(start);
    move(start + QPoint(5, 5));
    Flush();
    log.painted = QRegion();
    log.count = 0;

    const QRect before = rectOf(2);
    move(start + QPoint(12, 8));
    Flush();
    const QRect after = rectOf(2);
    ASSERT_EQ(after, before.translated(7, 3));

    EXPECT_GT(log.count, 0);
    EXPECT_TRUE(QRegion(before).united(after).subtracted(log.painted).isEmpty());
    EXPECT_TRUE(log.painted.subtracted(QRegion(before | after)).isEmpty())
        << "painted outside: " << log.painted.boundingRect().x() << ","
        << log.painted.boundingRect().y() << " " << log.painted.boundingRect().width() << "x"
        << log.painted.boundingRect().height();
    release(start + QPoint(12, 8));
}

} // namespace
} // namespace ostrivan::test
