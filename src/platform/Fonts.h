#pragma once

#include <QFont>

class QWidget;

namespace ostrivan {

// What a control's text needs of the layouts' font.
enum class FontUse
{
    Text,    // captions, labels, messages
    Columns, // text set in columns or figures, which needs a fixed pitch in every language
    Figures  // numbers and dates laid out to the layouts' pixels, the same in every language
};

// The layouts' font in the language in use. In Japanese it is "ＭＳ ゴシック" at 9 points, met
// by an installed fixed-pitch Japanese font (IPAGothic first), for every use. In English it is
// a Latin font of the same pixel size (DejaVu, which Debian installs with Qt's font
// configuration): the sans for text, the mono for columns. Figures keep the Japanese font in
// every language: its Latin glyphs are the half-width cells the layouts count in. 9 points at 96
// dots per inch are 12 pixels, whatever the screen reports.
QFont LayoutFont(FontUse use = FontUse::Text);

// Gives the widget the layouts' font for `use`, and marks it so that a change of language gives
// it the font of the new language (RefreshLayoutFonts).
void UseLayoutFont(QWidget* widget, FontUse use = FontUse::Text);

// Sets the layouts' font anew on every marked widget, for the language in use now.
void RefreshLayoutFonts();

// Makes IPA Gothic the application's font at the platform's size, so the menus, the status line
// and the message boxes draw their Japanese texts in the first font asked for. With the
// platform's font (DejaVu Sans here, which has no Japanese) each text first searches the system's
// fonts for a fallback; naming IPA Gothic only as a second family does not spare that search.
void UseJapaneseApplicationFont();

} // namespace ostrivan
