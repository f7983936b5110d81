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
    return travel(m_undo, m_redo, now);
}

std::optional<Position> UndoHistory::Redo(const Position& now)
{
    return travel(m_redo, m_undo, now);
}

std::optional<Position> UndoHistory::travel(std::vector<Position>& from, std::vector<Position>& to,
                                            const Position& now)
{
    End(now);
    if (from.empty())
        return std::nullopt;
    Position target = from.back();
    from.pop_back();
    to.push_back(now);
    return target;
}

} // namespace ostrivan
