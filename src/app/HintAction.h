#pragma once

#include "pieces/GameState.h"
#include "problems/Problem.h"

#include <QObject>

#include <optional>

class QAction;
class QWidget;

namespace ostrivan {

class RegisteredWatch;
class TilingService;

// The Game menu's "ヒント(&H)" (Ctrl+H): lays one loose piece where a completion of the position
// puts it, preferring completions not yet registered. Enabled while a piece is loose and the
// tilings and the registered records are known (the records are read off the user-interface
// thread after each change of the files); they are made within a blink of the first frame, and a
// hint that waited for them would land on whatever position the player had made meanwhile.
class HintAction : public QObject
{
    Q_OBJECT

public:
    enum class Outcome
    {
        NotAvailable, // nothing loose, tilings not ready, or a press under way
        NoCompletion, // the message was shown; nothing changed
        Laid,
        Completed, // the laid piece was the last loose one
        Removed    // a second hint in a dead position took the named pieces back to the tray
    };

    HintAction(QWidget& window, GameState& game, RegisteredWatch& registered,
               TilingService& service);

    QAction* action() const { return m_action; }
    // The one step that changes the game: lays the hint, or says that there is none and names
    // the fewest placed pieces, never one of `fixed`, whose removal would let the board be
    // completed; asked again in the same position, it takes those back to the tray. Nothing
    // while a press of the view is under way: the press would be left without its piece.
    Outcome lay(bool pressUnderWay, PieceSet fixed = 0);
    // Enables the item for the position as it is now.
    void refresh();

private:
    QWidget& m_window;
    GameState& m_game;
    RegisteredWatch& m_registered;
    TilingService& m_service;
    QAction* m_action = nullptr;
    // The pieces the last hint named, and the position it named them for.
    struct Named
    {
        Position position;
        PieceSet pieces = 0;
    };
    std::optional<Named> m_named;
};

} // namespace ostrivan
