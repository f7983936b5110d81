// The view repaints only what changed, one rectangle of the changed region at a time; what it
// leaves on screen must be what painting the whole view afresh shows.
#include "app/PlayWindowFixture.h"

#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <string>

namespace ostrivan::test {
namespace {

class BoardViewPaint : public PlayWindow
{
protected:
    // The client area as the window shows it now: the frames painted so far, not a new paint.
    QImage shown()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        const QPoint at = toWindow(QPoint());
        return m_window->screen()
            ->grabWindow(m_window->winId(), at.x(), at.y(), surface()->width(), surface()->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // Empty when the shown frame and a whole new paint agree, else the first pixel that differs.
    std::string differenceFromAWholePaint()
    {
        const QImage onScreen = shown();
        const QImage whole = grabSurface();
        if (onScreen.size() != whole.size())
            return "the window shows no frame of the view's size";
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                if (onScreen.pixel(x, y) != whole.pixel(x, y)) {
                    return "differs at " + std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
        return {};
    }
};

TEST_F(BoardViewPaint, DragOverPiecesAndTheBoardLeavesWhatAWholePaintShows)
{
    ASSERT_EQ(differenceFromAWholePaint(), "");
    // Piece 8 from the tray up over its neighbours, across the board's frame and onto the
    // board: each step repaints two overlapping rectangles, split by Qt into several.
    const QPoint start = pointOn(8);
    ASSERT_FALSE(start.isNull());
    press(start);
    QPoint p = start;
    for (const QPoint step : {QPoint(5, 5), QPoint(-9, -13), QPoint(-17, -6), QPoint(3, -21),
                              QPoint(-30, -30), QPoint(-25, -40), QPoint(11, -37)}) {
        p += step;
        move(p);
        ASSERT_EQ(differenceFromAWholePaint(), "") << "after the move to " << p.x() << "," << p.y();
    }
    // The drop draws the piece's bands on the board and lays it flat.
    release(p);
    EXPECT_EQ(differenceFromAWholePaint(), "") << "after the drop";
}

} // namespace
} // namespace ostrivan::test
