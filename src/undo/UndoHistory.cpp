#include "undo/UndoHistory.h"

namespace ostrivan {

void UndoHistory::Begin(const Position& now)
{
    if (!m_open)
        m_open = now;
}

bool UndoHistory::End(const Position& now)
{
    if (!m_open)
        return false;
    const Position before = *m_open;
    m_open.reset();
    return Record(before, now);
}

bool UndoHistory::Record(const Position& before, const Position& after)
{
    if (before == after)
        return false;
    m_undo.push_back(before);
    m_redo.clear();
    return true;
}

std::optional<Position> UndoHistory::Undo(const Position& now)
{
    End(now);
    if (m_undo.empty())
        return std::nullopt;
    Position back = m_undo.back();
    m_undo.pop_back();
    m_redo.push_back(now);
    return back;
}

std::optional<Position> UndoHistory::Redo(const Position& now)
{
    End(now);
    if (m_redo.empty())
        return std::nullopt;
    Position forward = m_redo.back();
    m_redo.pop_back();
    m_undo.push_back(now);
    return forward;
}

} // namespace ostrivan
