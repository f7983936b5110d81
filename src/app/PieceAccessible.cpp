#include "app/PieceAccessible.h"

#include "pieces/GameState.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QWindow>

namespace ostrivan {

QString PieceAccessibleName(int n)
{
    return QCoreApplication::translate("PieceAccessible", "ピース %1").arg(n);
}

QString PieceAccessibleDescription(const GameState& game, int n)
{
    if (game.pieceSelected(n))
        return QCoreApplication::translate("PieceAccessible", "選択中");
    return game.pieceOnBoard(n) ? QCoreApplication::translate("PieceAccessible", "盤上")
                                : QCoreApplication::translate("PieceAccessible", "盤外");
}

QString BoardAccessibleDescription(const GameState& game)
{
    int placed = 0;
    for (int n = 1; n <= kPieceCount; ++n)
        placed += game.pieceOnBoard(n) ? 1 : 0;
    return QCoreApplication::translate("PieceAccessible", "盤上のピース %n 個", nullptr, placed);
}

QRect PieceAccessibleRect(const GameState& game, int n)
{
    const PixelRect r = game.pieceRect(n);
    return {r.x, r.y, r.width, r.height};
}

PieceAccessible::PieceAccessible(const GameState& game, QWidget* surface, int n)
    : m_game(game), m_surface(surface), m_n(n)
{
}

bool PieceAccessible::isValid() const
{
    return !m_surface.isNull();
}

QObject* PieceAccessible::object() const
{
    return nullptr;
}

QWindow* PieceAccessible::window() const
{
    return m_surface ? m_surface->window()->windowHandle() : nullptr;
}

QAccessibleInterface* PieceAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_surface.data());
}

QAccessibleInterface* PieceAccessible::child(int /*index*/) const
{
    return nullptr;
}

int PieceAccessible::childCount() const
{
    return 0;
}

int PieceAccessible::indexOfChild(const QAccessibleInterface* /*child*/) const
{
    return -1;
}

QAccessibleInterface* PieceAccessible::childAt(int /*x*/, int /*y*/) const
{
    return nullptr;
}

QString PieceAccessible::text(QAccessible::Text t) const
{
    if (!m_surface)
        return {};
    switch (t) {
    case QAccessible::Name:
        return PieceAccessibleName(m_n);
    case QAccessible::Description:
        return PieceAccessibleDescription(m_game, m_n);
    default:
        return {};
    }
}

void PieceAccessible::setText(QAccessible::Text /*t*/, const QString& /*text*/) {}

QRect PieceAccessible::rect() const
{
    if (!m_surface)
        return {};
    const QRect r = PieceAccessibleRect(m_game, m_n);
    return {m_surface->mapToGlobal(r.topLeft()), r.size()};
}

QAccessible::Role PieceAccessible::role() const
{
    return QAccessible::Graphic;
}

QAccessible::State PieceAccessible::state() const
{
    QAccessible::State s;
    if (!m_surface) {
        s.invalid = true;
        return s;
    }
    s.focusable = true;
    s.selectable = true;
    s.movable = true;
    s.selected = s.focused = m_game.pieceSelected(m_n);
    s.invisible = !m_game.pieceVisible(m_n) || !m_surface->isVisible();
    return s;
}

} // namespace ostrivan
