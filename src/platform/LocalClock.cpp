/*
 * Reads the local clock and drops the milliseconds: 10:15:30.987 becomes 10:15:30.000.
 */
#include "platform/LocalClock.h"

namespace ostrivan {

QDateTime LocalNow()
{
    QDateTime now = QDateTime::currentDateTime();
    const QTime t = now.time();
    now.setTime(QTime(t.hour(), t.minute(), t.second()));
    return now;
}

} // namespace ostrivan
