#pragma once

#include "undo/Position.h"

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
    void Begin(const Position& now);
    // Closes the open step; true when it was recorded. A recorded step drops the redo steps.
    bool End(const Position& now);
    bool stepOpen() const { return m_open.has_value(); }
    // Begin and End around an action that finishes at once.
    bool Record(const Position& before, const Position& after);

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    // The position to restore, or nothing when there is none. An open step is closed first, so
    // taking back never loses what it did.
    std::optional<Position> Undo(const Position& now);
    std::optional<Position> Redo(const Position& now);

private:
    // Closes the open step, then moves from the top of `from` and keeps `now` on `to`.
    std::optional<Position> travel(std::vector<Position>& from, std::vector<Position>& to,
                                   const Position& now);

    std::optional<Position> m_open;
    std::vector<Position> m_undo;
    std::vector<Position> m_redo;
};

} // namespace ostrivan
