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
    m_undo.push_back(before);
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

std::optional<PositionSnapshot> UndoHistory::travel(std::vector<PositionSnapshot>& from,
                                                    std::vector<PositionSnapshot>& to,
                                                    const PositionSnapshot& now)
{
    End(now);
    if (from.empty())
        return std::nullopt;
    PositionSnapshot target = from.back();
    from.pop_back();
    to.push_back(now);
    return target;
}

} // namespace ostrivan
