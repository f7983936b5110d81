#include "app/PlaySteps.h"

namespace ostrivan {

PlaySteps::PlaySteps(GameState& game, MouseRouter& router) : m_game(game), m_router(router) {}

PositionSnapshot PlaySteps::now() const
{
    return PositionCapture(m_game);
}

bool PlaySteps::MouseDown(bool firstButton)
{
    if (!firstButton)
        return false;
    m_gesture = true;
    m_history.End(now());
    const bool complete = m_keys.LetGo(m_game, m_router);
    m_history.End(now());
    m_history.Begin(now());
    return complete;
}

void PlaySteps::MouseUp(bool lastButton)
{
    if (!lastButton)
        return;
    m_gesture = false;
    m_history.End(now());
}

bool PlaySteps::Key(KeyAction action, bool mouseHeld)
{
    if (mouseHeld)
        return false;
    m_history.Begin(now());
    const bool complete = m_keys.Act(m_game, m_router, action);
    if (!m_keys.holding())
        m_history.End(now());
    return complete;
}

bool PlaySteps::Command(const std::function<void()>& action, bool mouseHeld)
{
    if (mouseHeld) {
        action();
        return false;
    }
    m_history.End(now());
    const bool complete = m_keys.LetGo(m_game, m_router);
    m_history.End(now());
    m_history.Begin(now());
    action();
    m_history.End(now());
    return complete;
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

bool PlaySteps::Undo()
{
    m_keys.Cancel();
    const std::optional<PositionSnapshot> back = m_history.Undo(now());
    if (!back)
        return false;
    PositionRestore(m_game, *back);
    return true;
}

bool PlaySteps::Redo()
{
    if (m_keys.holding())
        return false;
    const std::optional<PositionSnapshot> forward = m_history.Redo(now());
    if (!forward)
        return false;
    PositionRestore(m_game, *forward);
    return true;
}

} // namespace ostrivan
