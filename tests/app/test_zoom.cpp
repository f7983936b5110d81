// The enlarged window: each of the game's pixels an exact square of two or three, the window
// fixed at that size, the mouse mapped back to the same cells, and the choice remembered.
#include "app/PlayWindowFixture.h"

#include <QAction>

#include <gtest/gtest.h>

namespace ostrivan::test {
namespace {

class ZoomTest : public PlayWindow, public ::testing::WithParamInterface<int>
{
protected:
    void zoom(int z)
    {
        QAction* item = m_window->findChild<QAction*>(QStringLiteral("MenuZoom%1").arg(z));
        ASSERT_NE(item, nullptr);
        item->trigger();
        ASSERT_EQ(surface()->zoom(), z);
        // The window system takes the new size in its own time.
        ASSERT_TRUE(QTest::qWaitFor([this] {
            return handle()->width() >= surface()->width() &&
                   handle()->height() >= surface()->height();
        }));
    }
    QImage screen() { return surface()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_P(ZoomTest, EveryPixelIsAnExactSquare)
{
    // Something of everything: a placed piece with its bands, a selected one with its shadow.
    drag(2, SnapPoint(1, 1));
    drag(5, SnapPoint(6, 3), false);
    const QImage single = screen();
    const QSize windowSize = m_window->size();

    const int z = GetParam();
    zoom(z);
    EXPECT_EQ(surface()->minimumSize(), single.size() * z);
    EXPECT_EQ(surface()->maximumSize(), single.size() * z);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_window->size() != windowSize; }));
    EXPECT_EQ(m_window->size(), windowSize + (z - 1) * single.size());
    const QImage large = screen();
    ASSERT_EQ(large.size(), single.size() * z);
    int wrong = 0;
    for (int y = 0; y < large.height(); ++y) {
        for (int x = 0; x < large.width(); ++x)
            wrong += large.pixel(x, y) != single.pixel(x / z, y / z) ? 1 : 0;
    }
    EXPECT_EQ(wrong, 0);

    // A drag step repaints only its rectangles, enlarged the same way.
    move(SnapPoint(7, 4));
    const QImage after = screen();
    zoom(1);
    const QImage reference = screen();
    for (int y = 0; y < after.height(); y += 7) {
        for (int x = 0; x < after.width(); x += 5)
            ASSERT_EQ(after.pixel(x, y), reference.pixel(x / z, y / z)) << x << "," << y;
    }
    release(SnapPoint(7, 4));
}

TEST_P(ZoomTest, ADragLaysAPieceOnTheSameCells)
{
    drag(3, SnapPoint(4, 2));
    drag(11, SnapPoint(7, 4));
    const CellArray single = game().board.cells;
    ASSERT_TRUE(game().piece(3).OnBoard);
    ASSERT_TRUE(game().piece(11).OnBoard);

    m_window->findChild<QAction*>(QStringLiteral("GameNew"))->trigger();
    zoom(GetParam());
    drag(3, SnapPoint(4, 2));
    drag(11, SnapPoint(7, 4));
    EXPECT_EQ(game().board.cells, single);
}

TEST_P(ZoomTest, TheChoiceIsRemembered)
{
    zoom(GetParam());
    m_window = std::make_unique<FormMain>(m_dir.path());
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    EXPECT_EQ(surface()->zoom(), GetParam());
    EXPECT_TRUE(
        m_window->findChild<QAction*>(QStringLiteral("MenuZoom%1").arg(GetParam()))->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Times, ZoomTest, ::testing::Values(2, 3));

} // namespace
} // namespace ostrivan::test
