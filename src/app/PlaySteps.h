#pragma once

#include "app/KeyDriver.h"
#include "app/MouseRouting.h"
#include "pieces/GameChanges.h"
#include "pieces/GameState.h"
#include "undo/UndoHistory.h"

#include <functional>
#include <optional>

namespace ostrivan {

// Cuts play into the steps of the undo history: a mouse gesture from its first press to its
// last release, one key (an arrow drag up to Enter), one command. The main window hands every
// input through here; the router and the key driver do the moves themselves. Each answer
// reports what changed.
class PlaySteps
{
public:
    PlaySteps(GameState& game, MouseRouter& router);

    // firstButton: no other button was held before this press. Such a press closes whatever
    // gesture is still open (its release went elsewhere) and lets a keyboard drag go.
    GameChanges MouseDown(bool firstButton);
    // lastButton: no button is held any more.
    void MouseUp(bool lastButton);

    GameChanges Key(KeyAction action, bool mouseHeld);
    // A command that changes the position (new game, tidying, a pattern shown, a hint) as one
    // step of its own. A keyboard drag is let go first. While a mouse button is held the command
    // belongs to that gesture's step, which stays open.
    GameChanges Command(const std::function<void()>& action, bool mouseHeld = false);

    // A mouse gesture of this view is open: its first press came, its last release not yet.
    bool gestureOpen() const { return m_gesture; }

    bool CanUndo() const;
    bool CanRedo() const;
    // Takes back the last step; a keyboard drag still held is taken back as a whole, without a
    // release. Nothing when there was nothing to take back.
    std::optional<GameChanges> Undo();
    std::optional<GameChanges> Redo();

    const KeyDriver& keys() const { return m_keys; }

private:
    PositionSnapshot now() const;

    GameState& m_game;
    MouseRouter& m_router;
    KeyDriver m_keys;
    UndoHistory m_history;
    bool m_gesture = false;
};

} // namespace ostrivan
