#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

namespace ostrivan {

struct GameState;

// What assistive technology is told about piece n, from the game's state alone.
QString PieceAccessibleName(int n);
// "選択中" for the selected piece, else "盤上" or "盤外" by whether it lies on the board.
QString PieceAccessibleDescription(const GameState& game, int n);
// How many pieces lie on the board, as the board's description.
QString BoardAccessibleDescription(const GameState& game);
// Where the piece lies, in the board view's coordinates.
QRect PieceAccessibleRect(const GameState& game, int n);

// One piece as a child of the board view in the accessibility tree. The pieces are painted by
// the view and are no widgets of their own, so each is told from the game's state.
class PieceAccessible : public QAccessibleInterface
{
public:
    PieceAccessible(const GameState& game, QWidget* surface, int n);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;

    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    const GameState& m_game;
    QPointer<QWidget> m_surface;
    int m_n;
};

} // namespace ostrivan
