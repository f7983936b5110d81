#include "FrameWaiter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

namespace ostrivan::bench {

FrameWaiter::FrameWaiter(QWidget* window) : m_window(window)
{
    QCoreApplication::instance()->installEventFilter(this);
}

FrameWaiter::~FrameWaiter()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool FrameWaiter::waitForPaintAfter(int since, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (m_paints == since) {
        if (timer.elapsed() > timeoutMs) {
            return false;
        }
        // The paint is counted as it is delivered; the processEvents call that delivered it
        // returns only once the repaint manager has painted the rest and flushed the window.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

bool FrameWaiter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && m_window) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->window() == m_window) {
            ++m_paints;
        }
    }
    return false;
}

} // namespace ostrivan::bench
