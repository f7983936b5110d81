#include "app/PlaySteps.h"

namespace ostrivan {

PlaySteps::PlaySteps(GameState& game, MouseRouter& router) : m_game(game), m_router(router) {}

PositionSnapshot PlaySteps::now() const
{
    return PositionCapture(m_game);
}

GameChanges PlaySteps::MouseDown(bool firstButton)
{
    if (!firstButton)
        return {};
    m_gesture = true;
    m_history.End(now());
    GameChanges changes = m_keys.LetGo(m_game, m_router);
    m_history.End(now());
    m_history.Begin(now());
    return changes;
}

void PlaySteps::MouseUp(bool lastButton)
{
    if (!lastButton)
        return;
    m_gesture = false;
    m_history.End(now());
}

GameChanges PlaySteps::Key(KeyAction action, bool mouseHeld)
{
    if (mouseHeld)
        return {};
    m_history.Begin(now());
    GameChanges changes = m_keys.Act(m_game, m_router, action);
    if (!m_keys.holding())
        m_history.End(now());
    return changes;
}

GameChanges PlaySteps::Command(const std::function<void()>& action, bool mouseHeld)
{
    // A command of the menu or a dialog (new game, tidying, a pattern shown, a problem set, a
    // hint) may rewrite any part of the game, once per choice: comparing what the player saw
    // before and after is the simplest correct report for all of them.
    if (mouseHeld)
        return Tracked(m_game, action);
    m_history.End(now());
    GameChanges changes = m_keys.LetGo(m_game, m_router);
    m_history.End(now());
    m_history.Begin(now());
    changes += Tracked(m_game, action);
    m_history.End(now());
    return changes;
}

bool PlaySteps::CanUndo() const
{
    // A held keyboard drag has already changed the position; taking it back is a step.
    return m_history.CanUndo() || (m_history.stepOpen() && m_keys.holding());
}

bool PlaySteps::CanRedo() const
{
    // Whatever is under way drops the redo steps when it ends.
    return m_history.CanRedo() && !m_keys.holding();
}

std::optional<GameChanges> PlaySteps::Undo()
{
    m_keys.Cancel();
    const std::optional<PositionSnapshot> back = m_history.Undo(now());
    if (!back)
        return std::nullopt;
    // A whole position comes back: the comparison is the simplest correct report.
    return Tracked(m_game, [&] { PositionRestore(m_game, *back); });
}

std::optional<GameChanges> PlaySteps::Redo()
{
    if (m_keys.holding())
        return std::nullopt;
    const std::optional<PositionSnapshot> forward = m_history.Redo(now());
    if (!forward)
        return std::nullopt;
    return Tracked(m_game, [&] { PositionRestore(m_game, *forward); });
}

} // namespace ostrivan
