#pragma once

#include <QFont>

namespace ostrivan {

// The layouts' font, "ＭＳ ゴシック" at 9 points, met by an installed fixed-pitch Japanese font
// (IPAGothic first). 9 points at 96 dots per inch are 12 pixels, whatever the screen reports.
QFont LayoutFont();

} // namespace ostrivan
