#include "app/PieceAccessNotifier.h"

#include "app/PieceAccessible.h"
#include "pieces/GameState.h"

#include <QAccessible>

namespace ostrivan {

PieceAccessNotifier::PieceAccessNotifier(const GameState& game, QWidget* view)
    : m_game(game), m_view(view), m_told(current())
{
    for (int n = 1; n <= kPieceCount; ++n)
        m_pieceTexts[static_cast<std::size_t>(n - 1)] = PieceAccessibleDescription(m_game, n);
}

PieceAccessNotifier::~PieceAccessNotifier()
{
    if (!m_view)
        return;
    if (QAccessibleInterface* board = QAccessible::queryAccessibleInterface(m_view.data()))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(board));
}

PieceAccessNotifier::Told PieceAccessNotifier::current() const
{
    Told told;
    for (int n = 1; n <= kPieceCount; ++n) {
        if (m_game.pieceSelected(n))
            told.selected = n;
        told.onBoard[static_cast<std::size_t>(n - 1)] = m_game.pieceOnBoard(n);
    }
    told.cells = m_game.board.cells;
    if (told.selected != 0) {
        told.heldLeft = m_game.piece(told.selected).Left;
        told.heldTop = m_game.piece(told.selected).Top;
    }
    return told;
}

void PieceAccessNotifier::sync()
{
    // Every drag step ends here: the comparison is all it costs while nothing changed.
    const Told now = current();
    if (now == m_told || !m_view)
        return;
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(m_view.data());
    if (board == nullptr)
        return;
    const auto send = [](QAccessibleInterface* iface, QAccessible::Event type) {
        QAccessibleEvent event(iface, type);
        QAccessible::updateAccessibility(&event);
    };

    // A piece's description says whether it is selected and where it lies.
    for (int n = 1; n <= kPieceCount; ++n) {
        QString text = PieceAccessibleDescription(m_game, n);
        QString& told = m_pieceTexts[static_cast<std::size_t>(n - 1)];
        if (text != told) {
            told = std::move(text);
            send(board->child(n - 1), QAccessible::DescriptionChanged);
        }
    }
    if (now.onBoard != m_told.onBoard || now.cells != m_told.cells)
        send(board, QAccessible::DescriptionChanged);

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
        send(now.selected != 0 ? board->child(now.selected - 1) : board, QAccessible::Focus);
    }
    m_told = now;
}

} // namespace ostrivan
