#pragma once

#include "platform/Language.h"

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

// From now on the application's font follows the language in use, set now and again on every
// change of language: the menus, the status line and the message boxes draw in it. In Japanese it
// is IPA Gothic at the platform's size, so the Japanese texts are drawn in the first font asked
// for: with the platform's font (DejaVu Sans here, which has no Japanese) each text first
// searches the system's fonts for a fallback, and naming IPA Gothic only as a second family does
// not spare that search. In English it is DejaVu Sans at the same size, so the Latin texts are
// drawn in a Latin font rather than in the Japanese font's Latin glyphs.
void ApplicationFontFollowsLanguage();

// The application's font for `language`, from the platform's font as it was before the game
// first set one.
QFont ApplicationFont(Language language);

// Sets the application's font for the language in use, when it follows the language.
void RefreshApplicationFont();

} // namespace ostrivan
