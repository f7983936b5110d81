#include "colours/TriangleButton.h"

#include <QPainter>
#include <QPolygon>
#include <QStyleOptionButton>
#include <QStylePainter>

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
    QImage image(kPictureSize, kPictureSize, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));

    // Pointing left: the tip on the left, the upright base on the right; the triangle's box is
    // centred in the picture.
    const int top = (kPictureSize - kTriangleHeight) / 2;
    const int bottom = top + kTriangleHeight - 1;
    const int left = (kPictureSize - kTriangleDepth) / 2;
    const int right = left + kTriangleDepth - 1;
    const int middle = (top + bottom + 1) / 2;
    const QPolygon triangle({QPoint(left, middle), QPoint(right, top), QPoint(right, bottom)});

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(0, 0, 0), 1));
    painter.setBrush(QColor(0, 0, 255));
    painter.drawPolygon(triangle);
    painter.end();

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
