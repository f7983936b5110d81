#include "app/TilingService.h"

#include "solver/TilingSearch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace ostrivan {

TilingService::TilingService(QObject* parent) : QObject(parent), m_enumeration(SearchThreads())
{
    setObjectName(QStringLiteral("TilingService"));
}

TilingService::~TilingService()
{
    // Before QObject's own destructor: the worker may be emitting `ready` on this object.
    m_enumeration.stop();
}

TilingService& TilingService::instance()
{
    QCoreApplication* app = QCoreApplication::instance();
    auto* service =
        app->findChild<TilingService*>(QStringLiteral("TilingService"), Qt::FindDirectChildrenOnly);
    if (service == nullptr)
        service = new TilingService(app);
    return *service;
}

void TilingService::startAfterFirstPaint(QWidget* widget)
{
    widget->installEventFilter(this);
}

void TilingService::start()
{
    m_enumeration.start([this] { emit ready(); });
}

bool TilingService::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // Queued, so the paint finishes and the frame is flushed before the search begins.
        QMetaObject::invokeMethod(this, &TilingService::start, Qt::QueuedConnection);
    }
    return false;
}

} // namespace ostrivan
