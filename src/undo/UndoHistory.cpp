/*
 * Undo and redo are two stacks of whole positions, newest at the back; travelling takes the target
 * off one and puts the present position on the other.
 */
#include "undo/UndoHistory.h"

namespace ostrivan {

void UndoHistory::Begin(const PositionSnapshot& now)
{
    if (!m_open)
        m_open = now;
}

bool UndoHistory::End(const PositionSnapshot& now)
{
    if (!m_open)
        return false;
    const PositionSnapshot before = *m_open;
    m_open.reset();
    return Record(before, now);
}

bool UndoHistory::Record(const PositionSnapshot& before, const PositionSnapshot& after)
{
    if (before == after)
        return false;
    push(m_undo, before);
    m_redo.clear();
    return true;
}

std::optional<PositionSnapshot> UndoHistory::Undo(const PositionSnapshot& now)
{
    return travel(m_undo, m_redo, now);
}

std::optional<PositionSnapshot> UndoHistory::Redo(const PositionSnapshot& now)
{
    return travel(m_redo, m_undo, now);
}

void UndoHistory::push(std::deque<PositionSnapshot>& to, const PositionSnapshot& position)
{
    to.push_back(position);
    // With a limit of 3, a fourth push drops the first; a limit of 0 keeps nothing.
    while (to.size() > m_limit)
        to.pop_front();
}

std::optional<PositionSnapshot> UndoHistory::travel(std::deque<PositionSnapshot>& from,
                                                    std::deque<PositionSnapshot>& to,
                                                    const PositionSnapshot& now)
{
    // Must precede the emptiness test: an open step that changed something lands on m_undo, where
    // Undo finds it, and clears m_redo, so Redo returns nothing.
    End(now);
    if (from.empty())
        return std::nullopt;
    PositionSnapshot target = from.back();
    from.pop_back();
    push(to, now);
    return target;
}

} // namespace ostrivan
