/*
 * Moves a clock from waiting through running to stopped, using only the times its caller passes
 * in. Reading it changes nothing.
 */
#include "problems/PlayClock.h"

#include <algorithm>

namespace ostrivan {

void PlayClock::moved(Millis now)
{
    if (m_phase != Phase::Waiting)
        return;
    m_phase = Phase::Running;
    m_mark = now;
}

void PlayClock::completed(Millis now)
{
    if (m_phase == Phase::Stopped)
        return;
    // Read before the phase changes, while m_mark still means the start: started at 1000 and
    // completed at 61000, it becomes 60000.
    m_mark = elapsed(now);
    m_phase = Phase::Stopped;
}

Millis PlayClock::elapsed(Millis now) const
{
    switch (m_phase) {
    case Phase::Waiting:
        return 0;
    case Phase::Running:
        // A clock read before its start (a time source set back) shows no time, never less.
        return std::max<Millis>(0, now - m_mark);
    case Phase::Stopped:
        return m_mark;
    }
    return 0;
}

PlayClock PlayClock::Resumed(Phase phase, Millis elapsed, Millis now)
{
    PlayClock clock;
    elapsed = std::max<Millis>(0, elapsed);
    clock.m_phase = phase;
    switch (phase) {
    case Phase::Waiting:
        clock.m_mark = 0;
        break;
    case Phase::Running:
        // The start is dated back: 5000 run, resumed at 8000, gives 3000, so at 9000 elapsed
        // returns 6000.
        clock.m_mark = now - elapsed;
        break;
    case Phase::Stopped:
        clock.m_mark = elapsed;
        break;
    }
    return clock;
}

} // namespace ostrivan
