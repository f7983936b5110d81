/*
 * Presents the painted board to assistive technology as a canvas with one child per piece. Once
 * installed, the factory builds this interface for a board view, and the constructor registers the
 * piece interfaces and keeps their ids. Child lookups resolve those ids through Qt's cache, while
 * description, hit testing and focus are worked out from the game state at each query.
 */
#include "app/BoardAccessible.h"

#include "app/BoardView.h"
#include "app/PieceAccessible.h"
#include "piece_view/PiecePreview.h"
#include "pieces/GameState.h"

namespace ostrivan {

namespace {

// Qt asks with the object's own class name, then with those of its base classes; null passes the
// question on.
QAccessibleInterface* BoardFactory(const QString& className, QObject* object)
{
    // The colour dialog's preview is a picture of a piece.
    if (className == QLatin1String(PiecePreview::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    if (className != QLatin1String(BoardView::staticMetaObject.className()))
        return nullptr;
    // The view never outlives the game it shows (the main window takes it down first).
    auto* view = static_cast<BoardView*>(object);
    return new BoardAccessible(view, view->game());
}

} // namespace

BoardAccessible::BoardAccessible(QWidget* surface, const GameState& game)
    : QAccessibleWidget(surface, QAccessible::Canvas), m_game(game)
{
    // Piece n is stored at index n - 1, so piece 12 is child 11; childAt and focusChild rely on
    // the same shift.
    for (int n = 1; n <= kPieceCount; ++n) {
        m_pieces[static_cast<std::size_t>(n - 1)] =
            QAccessible::registerAccessibleInterface(new PieceAccessible(game, surface, n));
    }
}

BoardAccessible::~BoardAccessible()
{
    // Takes the pieces out of Qt's cache, so none of them outlives its board there.
    for (const QAccessible::Id id : m_pieces)
        QAccessible::deleteAccessibleInterface(id);
}

void BoardAccessible::install()
{
    static const bool s_installed = [] {
        QAccessible::installFactory(&BoardFactory);
        return true;
    }();
    (void)s_installed;
}

QString BoardAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Description)
        return QAccessibleWidget::text(t);
    return BoardAccessibleDescription(m_game);
}

QAccessibleInterface* BoardAccessible::child(int index) const
{
    if (index < 0 || index >= kPieceCount)
        return nullptr;
    return QAccessible::accessibleInterface(m_pieces[static_cast<std::size_t>(index)]);
}

int BoardAccessible::childCount() const
{
    return kPieceCount;
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; i < kPieceCount; ++i) {
        if (QAccessible::accessibleInterface(m_pieces[static_cast<std::size_t>(i)]) == child)
            return i;
    }
    return -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const
{
    const auto* view = static_cast<const BoardView*>(widget());
    const QPoint local = view->mapFromGlobal(QPoint(x, y));
    // Pieces are looked up in unzoomed coordinates: at zoom 2, view point (100, 60) becomes (50,
    // 30).
    const QPoint p(local.x() / view->zoom(), local.y() / view->zoom());
    const int n = m_game.pieceAt(static_cast<float>(p.x()), static_cast<float>(p.y()));
    return n == 0 ? nullptr : child(n - 1);
}

QAccessibleInterface* BoardAccessible::focusChild() const
{
    // The selected piece counts as the focused one; if several were selected, the lowest number
    // would win.
    for (int n = 1; n <= kPieceCount; ++n) {
        if (m_game.pieceSelected(n))
            return child(n - 1);
    }
    return nullptr;
}

} // namespace ostrivan
