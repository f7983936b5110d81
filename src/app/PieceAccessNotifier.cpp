#include "app/PieceAccessNotifier.h"

#include "app/PieceAccessible.h"
#include "pieces/GameChanges.h"
#include "pieces/GameState.h"

#include <QAccessible>

#include <utility>

namespace ostrivan {

PieceAccessNotifier::PieceAccessNotifier(const GameState& game, QWidget* view,
                                         std::function<bool()> bridgeActive)
    : m_game(game), m_view(view), m_bridgeActive(std::move(bridgeActive)), m_selected(game.SelPiece)
{
    // Without a bridge the descriptions are worded at the first report once one has come.
    if (!m_bridgeActive()) {
        m_stale = true;
        return;
    }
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

void PieceAccessNotifier::sync(const GameChanges& changes)
{
    if (!changes.any() || !m_view)
        return;
    // Qt hands the events on only while a bridge to assistive technology is active; without one
    // nobody hears them, and wording the descriptions would cost a drag step more than its paint.
    // The first report once a bridge is there words them all again.
    if (!m_bridgeActive()) {
        m_stale = true;
        m_selected = m_game.SelPiece;
        return;
    }
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(m_view.data());
    if (board == nullptr)
        return;
    const auto send = [](QAccessibleInterface* iface, QAccessible::Event type) {
        QAccessibleEvent event(iface, type);
        QAccessible::updateAccessibility(&event);
    };

    // A piece's description says whether it is selected and where it lies; the free cells say
    // where every other piece may go. It changes only with the piece's own record (the report's
    // bit), the selection or the cells, so a drag step words the held piece alone.
    const bool stale = std::exchange(m_stale, false);
    const bool all = changes.cells || changes.selection;
    for (int n = 1; n <= kPieceCount; ++n) {
        const bool named = (changes.pieces & (1u << (n - 1))) != 0;
        if (!all && !named && !stale)
            continue;
        QString text = PieceAccessibleDescription(m_game, n);
        QString& told = m_pieceTexts[static_cast<std::size_t>(n - 1)];
        if (text == told)
            continue;
        told = std::move(text);
        // What a bridge that came meanwhile was told is not known, and it reads descriptions
        // when it wants them: only the pieces this report moved are announced, so a screen
        // reader started mid-game does not hear twelve at once.
        if (!stale || named)
            send(board->child(n - 1), QAccessible::DescriptionChanged);
    }
    if (changes.cells)
        send(board, QAccessible::DescriptionChanged);

    const int selected = m_game.SelPiece;
    if (selected != m_selected) {
        QAccessible::State selection;
        selection.selected = true;
        selection.focused = true;
        for (const int n : {m_selected, selected}) {
            if (n != 0) {
                QAccessibleStateChangeEvent changed(board->child(n - 1), selection);
                QAccessible::updateAccessibility(&changed);
            }
        }
        // Without a selection the focus goes back to the board itself.
        send(selected != 0 ? board->child(selected - 1) : board, QAccessible::Focus);
    }
    m_selected = selected;
}

} // namespace ostrivan
