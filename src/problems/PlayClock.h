#pragma once

#include <cstdint>

namespace ostrivan {

// Milliseconds on a monotonic clock that the caller reads; the clock itself never asks for the
// time, so tests give it any they like.
using Millis = std::int64_t;

// The play time of one game or problem. It waits after a new game, a problem or a pattern shown
// from the history, starts at the first move, and stops for good when the board is complete;
// undo and redo are moves like any other and never turn it back.
class PlayClock
{
public:
    enum class Phase : std::uint8_t
    {
        Waiting,
        Running,
        Stopped
    };

    // Waiting, at 0.
    void reset() { *this = PlayClock{}; }
    // Starts a waiting clock at `now`; nothing otherwise.
    void moved(Millis now);
    // Stops a running clock at `now`; a waiting one stops at 0.
    void completed(Millis now);

    Phase phase() const { return m_phase; }
    Millis elapsed(Millis now) const;
    // Whole seconds, as shown and kept.
    int seconds(Millis now) const { return static_cast<int>(elapsed(now) / 1000); }

    // A clock kept across a restart: what it had run, going on from `now` if it was running.
    static PlayClock Resumed(Phase phase, Millis elapsed, Millis now);

private:
    Phase m_phase = Phase::Waiting;
    // Running: when it would have started to show the time run; stopped: the time run.
    Millis m_mark = 0;
};

} // namespace ostrivan
