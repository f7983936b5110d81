/*
 * Shows a Surface's pixels in a widget and turns Qt's mouse and key events into signals in the
 * game's codes. When the surface reports a changed rectangle, the listener set in the constructor
 * asks Qt to repaint that part, and paintEvent later copies it from the shared image and lays the
 * outline on top. The outline is never drawn into the surface, so moving it takes only repaints.
 */
#include "platform/SurfaceWidget.h"

#include "platform/MouseCodes.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace ostrivan {

// The image wraps the surface's buffer without owning it, so that buffer must stay valid and in
// place for as long as the widget paints.
SurfaceWidget::SurfaceWidget(Surface& surface, QWidget* parent)
    : QWidget(parent), m_surface(surface),
      m_image(reinterpret_cast<const uchar*>(surface.data()), surface.width(), surface.height(),
              surface.bytesPerLine(), QImage::Format_RGB32)
{
    setFixedSize(surface.width(), surface.height());
    // Qt then skips erasing the background, so paintEvent must cover every exposed pixel itself;
    // its drawImage does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    m_surface.setChangeListener(
        [this](const PixelRect& r) { update(r.x, r.y, r.width, r.height); });
}

void SurfaceWidget::setOutline(const QRect& outline)
{
    // The old place must be repainted too, or its ring would stay on the screen.
    update(m_outline);
    m_outline = outline;
    update(m_outline);
}

void SurfaceWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect r = event->rect();
    painter.drawImage(r, m_image, r);
    if (!m_outline.isEmpty() && r.intersects(m_outline)) {
        // The outermost pixel ring of the rectangle, as four fills: a stroked rectangle costs
        // many times more, and every drag step over the board repaints part of it.
        const QColor black(0, 0, 0);
        // QRect's right() and bottom() are the last pixels inside: left 10 and width 5 give right
        // 14. All four fills thus stay within the area setOutline repaints.
        const QRect& o = m_outline;
        painter.fillRect(QRect(o.left(), o.top(), o.width(), 1), black);
        painter.fillRect(QRect(o.left(), o.bottom(), o.width(), 1), black);
        painter.fillRect(QRect(o.left(), o.top(), 1, o.height()), black);
        painter.fillRect(QRect(o.right(), o.top(), 1, o.height()), black);
    }
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    emit mouseDown(ButtonCode(event->button()), ShiftCode(event->modifiers()),
                   static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void SurfaceWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A quick second press is still a press for the game.
    mousePressEvent(event);
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    // A move has no button of its own, so the set of buttons held down is sent instead.
    emit mouseMove(ButtonsCode(event->buttons()), ShiftCode(event->modifiers()),
                   static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    emit mouseUp(ButtonCode(event->button()), ShiftCode(event->modifiers()),
                 static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void SurfaceWidget::keyPressEvent(QKeyEvent* event)
{
    emit keyDown(event->key(), ShiftCode(event->modifiers()));
}

bool SurfaceWidget::focusNextPrevChild(bool /*next*/)
{
    // Refusing the focus change makes Qt deliver Tab to keyPressEvent.
    return false;
}

} // namespace ostrivan
