// The main window right after start-up, read back from its pixels.
#include "app/BoardView.h"
#include "app/FormMain.h"
#include "colours/ColourStore.h"
#include "pieces/PieceInfo.h"
#include "support/OpenMenus.h"

#include <QAction>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace ostrivan;

namespace {

// One pixel or palette entry as three plain channel values; alpha is dropped, and the defaulted
// equality lets the EXPECT_EQ checks compare a pixel with a constant directly.
struct Rgb
{
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// GoogleTest finds this through argument-dependent lookup, so a failed comparison prints as
// (0,128,0) instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Rgb& c)
{
    return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

constexpr Rgb kBackground{0, 128, 0};
constexpr Rgb kEmpty{160, 208, 160};
constexpr Rgb kGrid{64, 64, 64};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kBand{96, 96, 96};

Rgb FromColour(Colour c)
{
    return {ColourRed(c), ColourGreen(c), ColourBlue(c)};
}

class MainWindowTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test reads pixels from an image
    // that was never taken. The window has to be exposed before the grab.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_window = std::make_unique<FormMain>(std::filesystem::path(m_dir.path().toStdString()));
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        // Grabbed once from the surface, so coordinates in the tests count from the surface's
        // corner, not the window's. The image is a snapshot: whatever a test does to the window
        // later does not show in it.
        m_image = m_window->surface()->grab().toImage();
    }

    // The position must lie inside the image, as QImage gives no meaningful colour for one outside
    // it.
    Rgb at(int x, int y) const
    {
        const QRgb p = m_image.pixel(x, y);
        return {qRed(p), qGreen(p), qBlue(p)};
    }

    // Declared before the window, so it is destroyed after it: the data folder still exists while
    // the window shuts down.
    QTemporaryDir m_dir;
    std::unique_ptr<FormMain> m_window;
    QImage m_image;
};

TEST_F(MainWindowTest, WindowIsFixedAt589By428WithTitleAndMenus)
{
    EXPECT_EQ(m_window->surface()->size(), QSize(589, 428));
    // Holds only at a device pixel ratio of 1, which the pixel positions in the other tests rely
    // on too.
    EXPECT_EQ(m_image.size(), QSize(589, 428));
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Ostrivan Packing"));
    // Equal minimum and maximum sizes leave the user no room to resize.
    EXPECT_EQ(m_window->minimumSize(), m_window->maximumSize());
    EXPECT_FALSE(m_window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(m_window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

    const QList<QAction*> menus = m_window->menuBar()->actions();
    const QStringList expected = {QStringLiteral("ｹﾞｰﾑ(&G)"), QStringLiteral("履歴(&R)"),
                                  QStringLiteral("ｵﾌﾟｼｮﾝ(&O)"), QStringLiteral("ﾍﾙﾌﾟ(&H)")};
    // Fatal, because the loop below indexes the expected list by the position in the menu bar.
    ASSERT_EQ(menus.size(), expected.size());
    for (int i = 0; i < menus.size(); ++i)
        EXPECT_EQ(menus[i]->text(), expected[i]);
    // The original items have no shortcut keys and keep their order; the additions, each with
    // its keys after a tab, come between them, set apart by separators ("-"), so that 終了 ends
    // its menu.
    const QStringList items = {
        QStringLiteral("新たに始める(&N)"),
        QStringLiteral("-"),
        QStringLiteral("元に戻す(&U)\tCtrl+Z"),
        QStringLiteral("やり直し(&R)\tCtrl+Y, Ctrl+Shift+Z"),
        QStringLiteral("ヒント(&H)\tCtrl+H"),
        QStringLiteral("ピースを片付ける(&T)"),
        QStringLiteral("問題を出す(&P)"),
        QStringLiteral("-"),
        QStringLiteral("終了(&X)"),
        QStringLiteral("登録(&S)"),
        QStringLiteral("参照(&R)"),
        QStringLiteral("-"),
        QStringLiteral("ギャラリー(&G)"),
        QStringLiteral("ﾋﾟｰｽｶﾗｰ(&C)"),
        QStringLiteral("解の数を表示(&V)"),
        QStringLiteral("ピースを窓の中に収める(&K)"),
        QStringLiteral("ピースに記号を表示(&L)"),
        QStringLiteral("表示倍率(&Z)"),
        QStringLiteral("言語 / Lan&guage"),
        QStringLiteral("経過時間を表示(&T)"),
        QStringLiteral("終了時の配置を次回に復元する(&E)"),
        QStringLiteral("盤の形(&B)"),
        QStringLiteral("遊び方(&P)"),
        QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&A)"),
    };
    QStringList found;
    // The menus are filled only when first opened, so without this step the loop would miss their
    // items.
    test::OpenEachMenu(m_window.get());
    for (QAction* menu : menus) {
        // Submenus are not descended into: the zoom, language and board shape entries each count
        // as one item of their own menu.
        for (QAction* item : menu->menu()->actions()) {
            if (item->isSeparator()) {
                found << QStringLiteral("-");
                continue;
            }
            QStringList keys;
            // The portable form keeps the key names the same on every platform and in every
            // language.
            for (const QKeySequence& key : item->shortcuts())
                keys << key.toString(QKeySequence::PortableText);
            found << item->text() + (keys.isEmpty() ? QString() : "\t" + keys.join(", "));
        }
    }
    // One comparison covers the text, order and number of items across all menus, though it does
    // not show where one menu ends and the next begins.
    EXPECT_EQ(found, items);
}

TEST_F(MainWindowTest, FrameRectanglesAreRaisedBevelsWithTheCornerUndrawn)
{
    // Outer rectangle d = 4, inner d = 3, around the 321 x 193 board at (128, 40).
    for (const int d : {4, 3}) {
        // The right and bottom lines are counted from 449 = 128 + 321 and 233 = 40 + 193, one past
        // the board's last column and row. For d = 4 the rectangle runs from (124, 36) to (453,
        // 237).
        const int left = 128 - d, top = 40 - d, right = 449 + d, bottom = 233 + d;
        SCOPED_TRACE(d);
        // Stops short of the right end, since the corners there differ: the top right one is black
        // and the bottom right one is left as background.
        for (int x = left; x < right; ++x) {
            EXPECT_EQ(at(x, top), kWhite) << x;
            EXPECT_EQ(at(x, bottom), kBlack) << x;
        }
        for (int y = top + 1; y < bottom; ++y) {
            EXPECT_EQ(at(left, y), kWhite) << y;
            EXPECT_EQ(at(right, y), kBlack) << y;
        }
        EXPECT_EQ(at(right, top), kBlack);
        EXPECT_EQ(at(left, bottom), kBlack);
        EXPECT_EQ(at(right, bottom), kBackground);
    }
    // Two columns and rows of background between the frame and the board.
    for (int y = 38; y <= 235; ++y) {
        // These columns fill the gap between the inner frame lines, at 125 and 452, and the
        // board's area from 128 to 449.
        for (const int x : {126, 127, 450, 451})
            EXPECT_EQ(at(x, y), kBackground) << x << "," << y;
    }
    for (int x = 126; x <= 451; ++x) {
        for (const int y : {38, 39, 234, 235})
            EXPECT_EQ(at(x, y), kBackground) << x << "," << y;
    }
}

TEST_F(MainWindowTest, EmptyBoardShowsGridFillAndOutline)
{
    // Runs one pixel past the outline, which ends at (448, 232): column 449 and row 233 are
    // expected in the empty-square colour.
    for (int y = 40; y <= 233; ++y) {
        for (int x = 128; x <= 449; ++x) {
            // Tested before the grid, because the outline also lies on multiples of 32 and would
            // otherwise count as grid.
            const bool outline =
                (x == 128 || x == 448) ? y <= 232 : (y == 40 || y == 232) && x <= 448;
            const bool grid = x <= 448 && y <= 232 && ((x - 128) % 32 == 0 || (y - 40) % 32 == 0);
            const Rgb expected = outline ? kBlack : grid ? kGrid : kEmpty;
            // Fatal, so a misplaced board stops at its first wrong pixel instead of reporting
            // thousands.
            ASSERT_EQ(at(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(MainWindowTest, BackgroundIsGreenAwayFromBoardAndPieces)
{
    for (const QPoint p : {QPoint(0, 0), QPoint(588, 427), QPoint(300, 20), QPoint(5, 420),
                           QPoint(460, 140), QPoint(120, 250)})
        EXPECT_EQ(at(p.x(), p.y()), kBackground) << p.x() << "," << p.y();
}

TEST_F(MainWindowTest, PiecesLieInTheTrayInStandardColoursRaisedWithoutShadow)
{
    for (int n = 1; n <= kPieceCount; ++n) {
        SCOPED_TRACE(n);
        // Pieces are numbered from 1 but the tables start at 0.
        const PointF tray = kTrayPositions[static_cast<std::size_t>(n - 1)];
        const PieceShape& shape = kPieceCatalogue[static_cast<std::size_t>(n - 1)];
        const GameState& game = m_window->game();
        const PixelRect r = game.pieceRect(n);
        // The box is 10 pixels larger each way than its squares: piece 2, five squares by one,
        // gets 170 x 42.
        EXPECT_EQ(QRect(r.x, r.y, r.width, r.height),
                  QRect(int(tray.x), int(tray.y), 32 * shape.width + 10, 32 * shape.height + 10));
        for (const CellPos& c : shape.cells) {
            // Cells count from 1, and adding 16 lands mid-square, clear of the outlines. The first
            // cell of piece 2 at (13, 258) is read at (29, 274).
            const int x = int(tray.x) + 32 * (c.x - 1) + 16;
            const int y = int(tray.y) + 32 * (c.y - 1) + 16;
            EXPECT_EQ(at(x, y), FromColour(kStandardColours[static_cast<std::size_t>(n - 1)]));
        }
    }
}

TEST_F(MainWindowTest, RowOfFiveIsOutlinedOnlyOutsideAndCastsItsBevel)
{
    // Piece 2 at (13, 258): five squares of 33 pixels at a pitch of 32.
    const Rgb fill = FromColour(kStandardColours[1]);
    EXPECT_EQ(at(13, 270), kBlack);        // left outline
    EXPECT_EQ(at(20, 258), kBlack);        // top outline
    EXPECT_EQ(at(20, 290), kBlack);        // bottom outline
    // Five squares at a pitch of 32 put the right outline at 13 + 160 = 173.
    EXPECT_EQ(at(173, 270), kBlack);       // right outline
    for (const int x : {45, 77, 109, 141}) // no line between two cells of the piece
        EXPECT_EQ(at(x, 270), fill) << x;
    EXPECT_EQ(at(20, 291), kBand); // bevel band below
    EXPECT_EQ(at(20, 292), kBand);
    EXPECT_EQ(at(20, 293), kBackground);
    EXPECT_EQ(at(174, 270), kBand); // and on the right
    EXPECT_EQ(at(175, 270), kBand);
    EXPECT_EQ(at(176, 270), kBackground);
    // Still inside the piece's box, which ends at (182, 299), so this shows that part of the box
    // left undrawn.
    EXPECT_EQ(at(180, 298), kBackground); // where the shadow would lie
}

TEST_F(MainWindowTest, CrossShowsNoInnerLinesAndTransparentCorners)
{
    // Piece 1 at (470, 38).
    const Rgb fill = FromColour(kStandardColours[0]);
    // The squares meet at x = 470 + 32 = 502, and y = 86 is halfway down the middle row.
    EXPECT_EQ(at(502, 86), fill);        // between the left arm and the centre
    EXPECT_EQ(at(518, 70), fill);        // between the top arm and the centre
    EXPECT_EQ(at(470, 86), kBlack);      // outer left edge
    EXPECT_EQ(at(518, 38), kBlack);      // outer top edge
    // The bottom outline is at 38 + 96 = 134, so the band starts one row below.
    EXPECT_EQ(at(518, 135), kBand);      // bevel under the bottom arm
    EXPECT_EQ(at(475, 43), kBackground); // the empty corner of the box
}

} // namespace
