#include "piece_view/PieceControl.h"

#include "platform/MouseCodes.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>

#include <algorithm>

namespace ostrivan {

PieceControl::PieceControl(PieceControlModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    // Moves without a button are events of the control too, and pass on to the parent when
    // it is disabled.
    setMouseTracking(true);
    // The model may outlive this widget and this widget the model (a window's children go
    // after its members), so neither side's destruction touches the other.
    m_model.setChangeListener([self = QPointer<PieceControl>(this)](ControlChange change) {
        if (self) {
            self->modelChanged(change);
        }
    });
    applyGeometry();
    pictureChanged();
    setVisible(m_model.visible());
}

void PieceControl::modelChanged(ControlChange change)
{
    switch (change) {
    case ControlChange::Geometry:
        applyGeometry();
        break;
    case ControlChange::Visibility:
        if (m_holdVisibility) {
            m_visibilityPending = true;
            break;
        }
        setVisible(m_model.visible());
        break;
    case ControlChange::Picture:
        pictureChanged();
        break;
    case ControlChange::Enabled:
        // The game's switch only decides where mouse input goes; the picture stays as it is.
        break;
    }
}

void PieceControl::applyGeometry()
{
    const QSize oldSize = size();
    setGeometry(m_model.pixelLeft(), m_model.pixelTop(), std::max(m_model.width(), 0),
                std::max(m_model.height(), 0));
    if (size() != oldSize || m_image.size() != size()) {
        pictureChanged();
    }
}

void PieceControl::pictureChanged()
{
    // Set-up restyles every control many times before the window first shows; a hidden control
    // can be neither seen nor hit, so only the last picture is drawn, when it shows.
    m_pictureStale = true;
    if (isVisible()) {
        applyPicture();
    }
}

void PieceControl::renderImage()
{
    const int w = std::max(m_model.width(), 0);
    const int h = std::max(m_model.height(), 0);
    if (m_image.width() != w || m_image.height() != h) {
        m_image = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    }
    if (!m_image.isNull()) {
        // Every pixel is either opaque or 0, so the premultiplied form needs no conversion.
        m_model.render(reinterpret_cast<std::uint32_t*>(m_image.bits()),
                       static_cast<int>(m_image.bytesPerLine()));
    }
}

void PieceControl::applyPicture()
{
    m_pictureStale = false;
    renderImage();
    QRegion hitArea;
    for (const PixelRect& r : m_model.hitRects()) {
        hitArea += QRect(r.x, r.y, r.width, r.height);
    }
    if (hitArea.isEmpty()) {
        // An empty mask would mean no mask at all; a pixel outside the widget keeps it wholly
        // see-through instead.
        hitArea = QRegion(-1, -1, 1, 1);
    }
    setMask(hitArea);
    update();
}

void PieceControl::showEvent(QShowEvent* event)
{
    if (m_pictureStale) {
        applyPicture();
    }
    QWidget::showEvent(event);
}

void PieceControl::paintEvent(QPaintEvent* event)
{
    // Grabbing a hidden control paints it without showing it; the hit area can wait for the
    // show.
    if (m_pictureStale) {
        renderImage();
    }
    QPainter painter(this);
    const QRect r = event->rect();
    painter.drawImage(r, m_image, r);
}

void PieceControl::runHoldingVisibility(const std::function<void()>& handler)
{
    const QPointer<PieceControl> self(this);
    const bool outer = m_holdVisibility;
    m_holdVisibility = true;
    handler();
    if (!self) {
        return;
    }
    m_holdVisibility = outer;
    if (!outer && m_visibilityPending) {
        m_visibilityPending = false;
        setVisible(m_model.visible());
    }
}

bool PieceControl::passOn(const QMouseEvent* event)
{
    if (!m_model.Enabled() && event->buttons() != Qt::NoButton) {
        m_passingOn = true;
    }
    return m_passingOn || !m_model.Enabled();
}

void PieceControl::forwardToParent(QMouseEvent* event)
{
    event->accept();
    QWidget* const parent = parentWidget();
    if (parent == nullptr) {
        return;
    }
    QMouseEvent forwarded(event->type(), mapToParent(event->position()), event->scenePosition(),
                          event->globalPosition(), event->button(), event->buttons(),
                          event->modifiers(), event->pointingDevice());
    QCoreApplication::sendEvent(parent, &forwarded);
}

void PieceControl::mousePressEvent(QMouseEvent* event)
{
    if (passOn(event)) {
        m_pressedHere = false;
        forwardToParent(event);
        return;
    }
    m_pressedHere = true;
    const QPointF p = event->position();
    runHoldingVisibility([&] {
        emit MouseDown(ButtonCode(event->button()), ShiftCode(event->modifiers()),
                       static_cast<float>(p.x()), static_cast<float>(p.y()));
    });
}

void PieceControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A quick second press is still a press for the game.
    mousePressEvent(event);
}

void PieceControl::mouseMoveEvent(QMouseEvent* event)
{
    if (passOn(event)) {
        forwardToParent(event);
        return;
    }
    const QPointF p = event->position();
    emit MouseMove(ButtonsCode(event->buttons()), ShiftCode(event->modifiers()),
                   static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void PieceControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (passOn(event)) {
        if (event->buttons() == Qt::NoButton) {
            m_passingOn = false;
        }
        m_pressedHere = false;
        forwardToParent(event);
        return;
    }
    const QPointF p = event->position();
    const bool click =
        m_pressedHere && event->button() == Qt::LeftButton && rect().contains(p.toPoint());
    if (event->buttons() == Qt::NoButton) {
        m_pressedHere = false;
    }
    const QPointer<PieceControl> self(this);
    runHoldingVisibility([&] {
        emit MouseUp(ButtonCode(event->button()), ShiftCode(event->modifiers()),
                     static_cast<float>(p.x()), static_cast<float>(p.y()));
    });
    if (self && click) {
        emit Click();
    }
}

} // namespace ostrivan
