#pragma once

#include "pieces/PieceInfo.h"

#include <QAccessibleWidget>

#include <array>

namespace ostrivan {

struct GameState;

// The board view in the accessibility tree: named for the board, with the twelve pieces it
// paints as its children, in piece-number order.
class BoardAccessible : public QAccessibleWidget
{
public:
    BoardAccessible(QWidget* surface, const GameState& game);
    ~BoardAccessible() override;

    QString text(QAccessible::Text t) const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // Makes the surfaces of the game's main windows answer with this interface. Once per
    // process; later calls do nothing.
    static void install();

private:
    const GameState& m_game;
    // Registered with Qt's accessibility cache, which owns them; their ids stay stable, so
    // assistive technology can keep referring to a piece.
    std::array<QAccessible::Id, kPieceCount> m_pieces{};
};

} // namespace ostrivan
