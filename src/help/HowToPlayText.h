#pragma once

#include <string>

namespace ostrivan {

// The how-to-play text, UTF-8, lines joined by CR LF, beginning with CR LF and ending without.
const std::string& HowToPlayText();

} // namespace ostrivan
