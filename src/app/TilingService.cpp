/*
 * Keeps one enumeration for each board asked for and hands its tilings over to the user-interface
 * thread. `startDue` starts the searches, a finished one queues `publish`, and `publish` stores
 * the result in the board's entry, starts the searches that waited and emits `ready`. Readers see
 * only what `publish` has stored, so tilings and signal arrive together.
 */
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
    board(m_board);
}

TilingService::~TilingService()
{
    // Before QObject's own destructor: a worker may be posting to this object.
    for (const Board& board : m_boards)
        board.enumeration->stop();
}

TilingService& TilingService::instance()
{
    QCoreApplication* app = QCoreApplication::instance();
    // Found by the object name the constructor sets; without that name each call would make
    // another service.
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
    board(shape);
    startDue();
    // Emitted even when the new board's tilings were made earlier, since `tilings()` now answers
    // for a different board.
    emit ready();
}

std::shared_ptr<const Tilings> TilingService::tilings() const
{
    for (const Board& board : m_boards) {
        if (board.enumeration->shape() == m_board)
            return board.tilings;
    }
    return nullptr;
}

std::shared_ptr<const Tilings> TilingService::tilings(const BoardShape& shape)
{
    const Board& asked = board(shape);
    startDue();
    // Null on a board's first call even if its search has just started: only a later `publish`
    // fills the entry.
    return asked.tilings;
}

TilingService::Board& TilingService::board(const BoardShape& shape)
{
    for (Board& board : m_boards) {
        if (board.enumeration->shape() == shape)
            return board;
    }
    m_boards.push_back({std::make_unique<TilingEnumeration>(m_threads, shape), nullptr});
    return m_boards.back();
}

void TilingService::startDue()
{
    if (!m_started)
        return;
    const auto made = [this] {
        // Queued to this object's thread, so that a worker never touches `m_boards`.
        QMetaObject::invokeMethod(this, &TilingService::publish, Qt::QueuedConnection);
    };
    Board& inUse = board(m_board);
    inUse.enumeration->start(made);
    // Each search takes every core; the others wait rather than slow the board being played.
    if (inUse.tilings == nullptr)
        return;
    // Passes over the board in use again, and over boards started earlier, so `start` has to
    // accept repeated calls.
    for (Board& other : m_boards)
        other.enumeration->start(made);
}

void TilingService::publish()
{
    bool told = false;
    for (Board& board : m_boards) {
        // If two searches end close together, the first `publish` may take both results; the
        // second then finds nothing new and emits nothing.
        if (board.tilings == nullptr) {
            board.tilings = board.enumeration->tilings();
            told = told || board.tilings != nullptr;
        }
    }
    if (!told)
        return;
    startDue();
    emit ready();
}

bool TilingService::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        // Removed at the first paint, so later paints queue no further start.
        watched->removeEventFilter(this);
        // Queued, so the paint finishes and the frame is flushed before the search begins.
        QMetaObject::invokeMethod(this, &TilingService::start, Qt::QueuedConnection);
    }
    return false;
}

} // namespace ostrivan
