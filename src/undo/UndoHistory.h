#pragma once

#include "undo/PositionSnapshot.h"

#include <cstddef>
#include <deque>
#include <optional>

namespace ostrivan {

// The steps of a run, to take back and replay. A step is whatever changed the position between
// Begin and End (a mouse gesture from the first press to the last release, a key, a menu
// command); one that changed nothing the player sees is no step. At most `limit` steps are
// kept: beyond it the oldest go first, so a long session cannot grow without end.
class UndoHistory
{
public:
    // About 600 bytes a step: the whole history stays under a dozen megabytes.
    static constexpr std::size_t kDefaultLimit = 10'000;

    explicit UndoHistory(std::size_t limit = kDefaultLimit) : m_limit(limit) {}

    // Opens a step at the present position; does nothing while one is open.
    void Begin(const PositionSnapshot& now);
    // Closes the open step; true when it was recorded. A recorded step drops the redo steps.
    bool End(const PositionSnapshot& now);
    bool stepOpen() const { return m_open.has_value(); }
    // Begin and End around an action that finishes at once.
    bool Record(const PositionSnapshot& before, const PositionSnapshot& after);

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    std::size_t undoSteps() const { return m_undo.size(); }
    std::size_t redoSteps() const { return m_redo.size(); }
    // The position to restore, or nothing when there is none. An open step is closed first, so
    // taking back never loses what it did.
    std::optional<PositionSnapshot> Undo(const PositionSnapshot& now);
    std::optional<PositionSnapshot> Redo(const PositionSnapshot& now);

private:
    // Closes the open step, then moves from the top of `from` and keeps `now` on `to`.
    std::optional<PositionSnapshot> travel(std::deque<PositionSnapshot>& from,
                                           std::deque<PositionSnapshot>& to,
                                           const PositionSnapshot& now);
    void push(std::deque<PositionSnapshot>& to, const PositionSnapshot& position);

    std::size_t m_limit;
    std::optional<PositionSnapshot> m_open;
    std::deque<PositionSnapshot> m_undo;
    std::deque<PositionSnapshot> m_redo;
};

} // namespace ostrivan
