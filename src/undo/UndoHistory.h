#pragma once

#include "undo/PositionSnapshot.h"

#include <optional>
#include <vector>

namespace ostrivan {

// The steps of a run, to take back and replay. A step is whatever changed the position between
// Begin and End (a mouse gesture from the first press to the last release, a key, a menu
// command); one that changed nothing the player sees is no step. There is no limit.
class UndoHistory
{
public:
    // Opens a step at the present position; does nothing while one is open.
    void Begin(const PositionSnapshot& now);
    // Closes the open step; true when it was recorded. A recorded step drops the redo steps.
    bool End(const PositionSnapshot& now);
    bool stepOpen() const { return m_open.has_value(); }
    // Begin and End around an action that finishes at once.
    bool Record(const PositionSnapshot& before, const PositionSnapshot& after);

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    // The position to restore, or nothing when there is none. An open step is closed first, so
    // taking back never loses what it did.
    std::optional<PositionSnapshot> Undo(const PositionSnapshot& now);
    std::optional<PositionSnapshot> Redo(const PositionSnapshot& now);

private:
    // Closes the open step, then moves from the top of `from` and keeps `now` on `to`.
    std::optional<PositionSnapshot> travel(std::vector<PositionSnapshot>& from,
                                           std::vector<PositionSnapshot>& to,
                                           const PositionSnapshot& now);

    std::optional<PositionSnapshot> m_open;
    std::vector<PositionSnapshot> m_undo;
    std::vector<PositionSnapshot> m_redo;
};

} // namespace ostrivan
