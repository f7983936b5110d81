#include "app/TilingService.h"

#include "solver/TilingSearch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace ostrivan {

TilingService::TilingService(QObject* parent) : QObject(parent), m_threads(SearchThreads())
{
    setObjectName(QStringLiteral("TilingService"));
    enumeration(m_board);
    // The workers' `ready` arrives queued on this thread, where the next enumeration is started.
    connect(this, &TilingService::ready, this, &TilingService::startDue);
}

TilingService::~TilingService()
{
    // Before QObject's own destructor: a worker may be emitting `ready` on this object.
    for (const std::unique_ptr<TilingEnumeration>& enumeration : m_enumerations)
        enumeration->stop();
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
    m_started = true;
    startDue();
}

void TilingService::setBoard(const BoardShape& shape)
{
    if (shape == m_board)
        return;
    m_board = shape;
    enumeration(shape);
    startDue();
    emit ready();
}

std::shared_ptr<const Tilings> TilingService::tilings() const
{
    const TilingEnumeration* inUse = find(m_board);
    return inUse != nullptr ? inUse->tilings() : nullptr;
}

std::shared_ptr<const Tilings> TilingService::tilings(const BoardShape& shape)
{
    TilingEnumeration& asked = enumeration(shape);
    startDue();
    return asked.tilings();
}

TilingEnumeration* TilingService::find(const BoardShape& shape) const
{
    for (const std::unique_ptr<TilingEnumeration>& enumeration : m_enumerations) {
        if (enumeration->shape() == shape)
            return enumeration.get();
    }
    return nullptr;
}

TilingEnumeration& TilingService::enumeration(const BoardShape& shape)
{
    if (TilingEnumeration* known = find(shape))
        return *known;
    m_enumerations.push_back(std::make_unique<TilingEnumeration>(m_threads, shape));
    return *m_enumerations.back();
}

void TilingService::startDue()
{
    if (!m_started)
        return;
    TilingEnumeration& inUse = enumeration(m_board);
    inUse.start([this] { emit ready(); });
    // Each search takes every core; the others wait rather than slow the board being played.
    if (inUse.tilings() == nullptr)
        return;
    for (const std::unique_ptr<TilingEnumeration>& enumeration : m_enumerations)
        enumeration->start([this] { emit ready(); });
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
