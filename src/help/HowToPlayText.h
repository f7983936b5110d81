#pragma once

#include <QString>

namespace ostrivan {

// The how-to-play text in the language in use, lines joined by CR LF, beginning with CR LF and
// ending without.
QString HowToPlayText();

} // namespace ostrivan
