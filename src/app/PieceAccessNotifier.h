#pragma once

#include "board/Board.h"
#include "pieces/PieceInfo.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

namespace ostrivan {

struct GameChanges;
struct GameState;

// Tells assistive technology what play changed: the selected piece takes the accessible focus
// (so a screen reader says which piece it is), and a piece or the board whose description
// changed says so. Runs after each change the board view shows, whatever made it: a press, a
// key, a menu command or the history dialog.
class PieceAccessNotifier
{
public:
    // `bridgeActive` tells whether a bridge to assistive technology listens; Qt's answer unless
    // a test stands in for a screen reader that starts mid-game.
    PieceAccessNotifier(const GameState& game, QWidget* view,
                        std::function<bool()> bridgeActive = &QAccessible::isActive);
    // Drops the view's accessibility interface, which reads the game, while the game lives.
    ~PieceAccessNotifier();
    PieceAccessNotifier(const PieceAccessNotifier&) = delete;
    PieceAccessNotifier& operator=(const PieceAccessNotifier&) = delete;

    // Sends the events for what a command changed: the descriptions of the pieces it moved and
    // of the board when the cells changed, the focus when the selection did.
    void sync(const GameChanges& changes);

private:
    // The descriptions as of what was last told.
    std::array<QString, kPieceCount> m_pieceTexts;

    const GameState& m_game;
    QPointer<QWidget> m_view;
    std::function<bool()> m_bridgeActive;
    int m_selected = 0;
    // Play went on while no bridge listened: the descriptions told may be out of date.
    bool m_stale = false;
};

} // namespace ostrivan
