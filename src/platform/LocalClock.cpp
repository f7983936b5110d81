#include "platform/LocalClock.h"

#include "history/OleDate.h"

#include <QDateTime>

namespace ostrivan {

double LocalNowOleDate()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return OleDateFromParts({d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()});
}

} // namespace ostrivan
