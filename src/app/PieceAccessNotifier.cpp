#include "app/PieceAccessNotifier.h"

#include "app/PieceAccessible.h"
#include "pieces/GameState.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>

namespace ostrivan {

PieceAccessNotifier::PieceAccessNotifier(const GameState& game, QWidget* surface)
    : m_game(game), m_surface(surface), m_told(current())
{
    QCoreApplication::instance()->installEventFilter(this);
}

PieceAccessNotifier::~PieceAccessNotifier()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

PieceAccessNotifier::Told PieceAccessNotifier::current() const
{
    Told told;
    told.selected = m_game.SelPiece;
    for (int n = 1; n <= kPieceCount; ++n)
        told.descriptions[static_cast<std::size_t>(n - 1)] = PieceAccessibleDescription(m_game, n);
    told.board = BoardAccessibleDescription(m_game);
    return told;
}

bool PieceAccessNotifier::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Shortcut:
        // Not only while QAccessible::isActive(): a bridge may listen before it reports active,
        // and comparing twelve pieces costs next to nothing.
        if (!m_syncQueued) {
            m_syncQueued = true;
            QMetaObject::invokeMethod(this, &PieceAccessNotifier::sync, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void PieceAccessNotifier::sync()
{
    m_syncQueued = false;
    if (!m_surface)
        return;
    const Told now = current();
    if (now.selected == m_told.selected && now.descriptions == m_told.descriptions &&
        now.board == m_told.board)
        return;
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(m_surface.data());
    if (board == nullptr)
        return;

    for (int n = 1; n <= kPieceCount; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        if (now.descriptions[i] != m_told.descriptions[i]) {
            QAccessibleEvent changed(board->child(n - 1), QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
    if (now.selected != m_told.selected) {
        QAccessible::State selection;
        selection.selected = true;
        selection.focused = true;
        for (const int n : {m_told.selected, now.selected}) {
            if (n != 0) {
                QAccessibleStateChangeEvent changed(board->child(n - 1), selection);
                QAccessible::updateAccessibility(&changed);
            }
        }
        // Without a selection the focus goes back to the board itself.
        QAccessibleInterface* focus = now.selected != 0 ? board->child(now.selected - 1) : board;
        QAccessibleEvent focused(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
    if (now.board != m_told.board) {
        QAccessibleEvent changed(board, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
    m_told = now;
}

} // namespace ostrivan
