#pragma once

namespace ostrivan {

// The local date and time now, as an OLE Automation date.
double LocalNowOleDate();

} // namespace ostrivan
