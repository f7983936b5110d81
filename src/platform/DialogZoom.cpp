#include "platform/DialogZoom.h"

#include "platform/PixelZoom.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QSizeGrip>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace ostrivan {

namespace {

int g_dialogZoom = 1;

// The dialog's picture at the zoom, above its controls, which lie beneath it at their own size
// in the top-left part of the window. It takes no input: the dialog's window maps the mouse back
// to the controls.
class ZoomedPicture final : public QWidget
{
public:
    explicit ZoomedPicture(QWidget* dialog) : QWidget(dialog)
    {
        setObjectName(QStringLiteral("DialogZoomPicture"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    void setPicture(QImage picture)
    {
        m_picture = std::move(picture);
        update();
    }
    // While the dialog's own picture is taken, this one adds nothing to it.
    void setTransparent(bool transparent) { m_transparent = transparent; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (m_transparent)
            return;
        QPainter painter(this);
        // The few pixels a size that is no whole multiple leaves over, right and below.
        painter.fillRect(event->rect(), palette().window());
        painter.drawImage(event->rect().topLeft(), m_picture, event->rect());
    }

private:
    QImage m_picture;
    bool m_transparent = false;
};

class DialogMagnifier final : public QObject
{
public:
    DialogMagnifier(QDialog& dialog, bool onShow)
        : QObject(&dialog), m_dialog(dialog), m_onShow(onShow)
    {
        setObjectName(QStringLiteral("DialogZoom"));
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_dialog) {
            switch (event->type()) {
            case QEvent::Show:
                if (m_onShow)
                    apply(g_dialogZoom);
                break;
            case QEvent::Resize:
                if (m_zoom > 1)
                    fitSize(static_cast<QResizeEvent*>(event)->size());
                break;
            case QEvent::UpdateRequest:
                refresh();
                break;
            default:
                break;
            }
            return false;
        }
        if (event->type() == QEvent::Show && watched->isWidgetType() && m_zoom > 1) {
            placePopup(*static_cast<QWidget*>(watched));
            return false;
        }
        if (watched == m_window && m_zoom > 1) {
            if (event->type() == QEvent::UpdateRequest) {
                refresh();
                return false;
            }
            return !m_forwarding && forwardUnzoomed(event);
        }
        return false;
    }

public:
    int zoom() const { return m_zoom; }

    void apply(int zoom)
    {
        zoom = std::clamp(zoom, 1, 3);
        if (zoom == m_zoom)
            return;
        const QSize base = m_zoom == 1 ? m_dialog.size() : m_base;
        if (m_zoom == 1)
            m_fixed = m_dialog.minimumSize() == m_dialog.maximumSize();
        m_zoom = zoom;
        m_base = base;
        if (zoom == 1) {
            qApp->removeEventFilter(this);
            delete m_picture;
            if (m_window)
                m_window->removeEventFilter(this);
            m_window = nullptr;
            m_dialog.setContentsMargins(0, 0, 0, 0);
            if (m_fixed)
                m_dialog.setFixedSize(base);
            else
                m_dialog.resize(base);
            return;
        }
        if (!m_picture)
            m_picture = new ZoomedPicture(&m_dialog);
        if (QWindow* window = m_dialog.windowHandle(); window != m_window) {
            if (m_window)
                m_window->removeEventFilter(this);
            m_window = window;
            if (m_window)
                m_window->installEventFilter(this);
        }
        // Menus and lists that pop up from a control are placed by its unzoomed position.
        qApp->installEventFilter(this);
        sizeFor(base);
        m_picture->raise();
        m_picture->show();
        refresh();
    }

private:
    // The window's size for controls that take `base` at their own size.
    void sizeFor(const QSize& base)
    {
        m_base = base;
        // Layouts then keep the controls inside the part the picture is taken from.
        m_dialog.setContentsMargins(0, 0, base.width() * (m_zoom - 1),
                                    base.height() * (m_zoom - 1));
        if (m_fixed)
            m_dialog.setFixedSize(base * m_zoom);
        else
            m_dialog.resize(base * m_zoom);
    }

    // A new size of the window: one the dialog gave itself (its controls' size plus the margins
    // above), or, when it can be resized, one the player chose.
    void fitSize(const QSize& size)
    {
        if (m_fixed) {
            const QMargins margins = m_dialog.contentsMargins();
            const QSize base(size.width() - margins.right(), size.height() - margins.bottom());
            if (base != m_base && !base.isEmpty())
                sizeFor(base);
        } else {
            m_base = size / m_zoom;
            m_dialog.setContentsMargins(0, 0, size.width() - m_base.width(),
                                        size.height() - m_base.height());
        }
        if (m_picture)
            m_picture->setGeometry(QRect(QPoint(), m_dialog.size()));
    }

    // Takes the controls' picture again, and shows it when it changed. Called whenever anything
    // in the window asked to be painted: taking it costs a draw of the dialog at its own size,
    // and an unchanged picture asks for nothing more, so the picture's own paint ends the round.
    void refresh()
    {
        if (m_zoom == 1 || !m_picture || m_base.isEmpty())
            return;
        if (auto* grip = m_dialog.findChild<QSizeGrip*>(); grip != nullptr) {
            const QPoint corner(m_base.width() - grip->width(), m_base.height() - grip->height());
            if (grip->pos() != corner)
                grip->move(corner);
        }
        QImage small(m_base, QImage::Format_RGB32);
        small.fill(m_dialog.palette().window().color());
        m_picture->setTransparent(true);
        m_dialog.render(&small, QPoint(), QRegion(QRect(QPoint(), m_base)),
                        QWidget::DrawWindowBackground | QWidget::DrawChildren);
        m_picture->setTransparent(false);
        if (small == m_small)
            return;
        m_small = small;
        QImage large(m_base * m_zoom, QImage::Format_RGB32);
        RepeatPixels(m_small, m_zoom, large);
        m_picture->setGeometry(QRect(QPoint(), m_dialog.size()));
        m_picture->setPicture(std::move(large));
    }

    // A popup of one of the dialog's controls (a list of choices, a menu) is placed where the
    // control's picture is, at its own size: its place on the screen was worked out from the
    // control's unzoomed one, which lies nearer the dialog's corner by the zoom.
    void placePopup(QWidget& popup)
    {
        if (!popup.isWindow() || popup.windowType() != Qt::Popup || !popup.parentWidget() ||
            (popup.parentWidget() != &m_dialog && !m_dialog.isAncestorOf(popup.parentWidget())))
            return;
        const QPoint corner = m_dialog.mapToGlobal(QPoint());
        popup.move(corner + (popup.pos() - corner) * m_zoom);
    }

    // Sends the window a copy of a pointer event at the pixel of the controls it points at, and
    // drops the original. The copy keeps the screen position, so menus open under the pointer.
    bool forwardUnzoomed(QEvent* event)
    {
        const auto unzoomed = [this](const QPointF& at) {
            const QPoint pixel = UnzoomedPixel(at, m_zoom);
            return QPointF(std::clamp(pixel.x(), 0, std::max(m_base.width() - 1, 0)),
                           std::clamp(pixel.y(), 0, std::max(m_base.height() - 1, 0)));
        };
        const auto send = [this](QEvent& copy) {
            m_forwarding = true;
            QCoreApplication::sendEvent(m_window, &copy);
            m_forwarding = false;
        };
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPointF at = unzoomed(mouse->position());
            QMouseEvent copy(mouse->type(), at, at, mouse->globalPosition(), mouse->button(),
                             mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
            copy.setTimestamp(mouse->timestamp());
            send(copy);
            event->setAccepted(copy.isAccepted());
            return true;
        }
        case QEvent::Wheel: {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            QWheelEvent copy(unzoomed(wheel->position()), wheel->globalPosition(),
                             wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                             wheel->modifiers(), wheel->phase(), wheel->inverted(),
                             Qt::MouseEventNotSynthesized, wheel->pointingDevice());
            copy.setTimestamp(wheel->timestamp());
            send(copy);
            event->setAccepted(copy.isAccepted());
            return true;
        }
        case QEvent::Enter: {
            const auto* enter = static_cast<QEnterEvent*>(event);
            const QPointF at = unzoomed(enter->position());
            QEnterEvent copy(at, at, enter->globalPosition(), enter->pointingDevice());
            send(copy);
            return true;
        }
        default:
            return false;
        }
    }

    QDialog& m_dialog;
    const bool m_onShow;
    int m_zoom = 1;
    bool m_fixed = true;
    // The controls' own size.
    QSize m_base;
    QPointer<ZoomedPicture> m_picture;
    QPointer<QWindow> m_window;
    QImage m_small;
    bool m_forwarding = false;
};

} // namespace

void SetDialogZoom(int zoom)
{
    g_dialogZoom = std::clamp(zoom, 1, 3);
}

int DialogZoom()
{
    return g_dialogZoom;
}

namespace {

DialogMagnifier* MagnifierOf(const QDialog& dialog)
{
    return dialog.findChild<DialogMagnifier*>(QStringLiteral("DialogZoom"),
                                              Qt::FindDirectChildrenOnly);
}

} // namespace

void FollowDialogZoom(QDialog& dialog)
{
    if (!MagnifierOf(dialog))
        new DialogMagnifier(dialog, true);
}

void ZoomShownDialog(QDialog& dialog)
{
    DialogMagnifier* magnifier = MagnifierOf(dialog);
    if (!magnifier)
        magnifier = new DialogMagnifier(dialog, false);
    magnifier->apply(g_dialogZoom);
}

bool DialogZoomed(const QDialog& dialog)
{
    const DialogMagnifier* magnifier = MagnifierOf(dialog);
    return magnifier && magnifier->zoom() > 1;
}

} // namespace ostrivan
