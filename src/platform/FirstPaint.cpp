#include "platform/FirstPaint.h"

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <utility>

namespace ostrivan {

namespace {

// A child of the context, so it goes with it; Qt forgets a filter that was destroyed.
class FirstPaintFilter : public QObject
{
public:
    FirstPaintFilter(QObject& context, std::function<void()> then)
        : QObject(&context), m_then(std::move(then))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(parent(), std::move(m_then), Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace

void AfterFirstPaint(QWidget& widget, QObject& context, std::function<void()> then)
{
    auto* filter = new FirstPaintFilter(context, std::move(then));
    widget.installEventFilter(filter);
    // Nor kept for a widget that went without a paint.
    QObject::connect(&widget, &QObject::destroyed, filter, &QObject::deleteLater);
}

} // namespace ostrivan
