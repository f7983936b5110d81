#pragma once

#include <QDateTime>

namespace ostrivan {

// The local date and time now, to the second.
QDateTime LocalNow();

} // namespace ostrivan
