#pragma once

#include <QFont>

namespace ostrivan {

// The layouts' font, "ＭＳ ゴシック" at 9 points, met by an installed fixed-pitch Japanese font
// (IPAGothic first). 9 points at 96 dots per inch are 12 pixels, whatever the screen reports.
QFont LayoutFont();

// Makes IPA Gothic the application's font at the platform's size, so the menus, the status line
// and the message boxes draw their Japanese texts in the first font asked for. With the
// platform's font (DejaVu Sans here, which has no Japanese) each text first searches the system's
// fonts for a fallback; naming IPA Gothic only as a second family does not spare that search.
void UseJapaneseApplicationFont();

} // namespace ostrivan
