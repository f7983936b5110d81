#include "colours/TriangleButton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace ostrivan {

namespace {

constexpr int kPictureSize = 48;
constexpr int kTriangleHeight = 26;
constexpr int kTriangleDepth = 14;
// The button face around the picture stays the style's; this much is kept for its frame.
constexpr int kFrameMargin = 2;

} // namespace

TriangleButton::TriangleButton(Direction direction, QWidget* parent)
    : QPushButton(parent), m_picture(Picture(direction))
{
}

QImage TriangleButton::Picture(Direction direction)
{
    // Pointing left: the upright base on the right, the tip on the two middle rows; the
    // triangle's box is centred in the picture. Laid out pixel by pixel, so both directions are
    // exact mirror images and the edge is one unbroken pixel wide.
    const int top = (kPictureSize - kTriangleHeight) / 2;
    const int right = (kPictureSize + kTriangleDepth) / 2 - 1;
    const auto inside = [&](int x, int y) {
        const int row = y - top;
        if (row < 0 || row >= kTriangleHeight)
            return false;
        const int fromEdge = std::min(row, kTriangleHeight - 1 - row);
        const int span = 1 + ((kTriangleDepth - 1) * fromEdge * 2 + (kTriangleHeight / 2 - 1)) /
                                 (kTriangleHeight - 2);
        return x <= right && x > right - span;
    };

    QImage image(kPictureSize, kPictureSize, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    for (int y = 0; y < kPictureSize; ++y) {
        for (int x = 0; x < kPictureSize; ++x) {
            if (!inside(x, y))
                continue;
            const bool edge =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            image.setPixel(x, y, edge ? qRgb(0, 0, 0) : qRgb(0, 0, 255));
        }
    }
    return direction == Direction::Left ? image : image.mirrored(true, false);
}

void TriangleButton::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    QPoint origin((width() - kPictureSize) / 2, (height() - kPictureSize) / 2);
    if (isDown())
        origin += QPoint(1, 1);
    painter.setClipRect(rect().adjusted(kFrameMargin, kFrameMargin, -kFrameMargin, -kFrameMargin));
    painter.drawImage(origin, m_picture);
    painter.setClipping(false);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace ostrivan
