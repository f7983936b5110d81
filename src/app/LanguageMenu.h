#pragma once

#include "platform/Language.h"

#include <filesystem>

class QAction;
class QMenu;

namespace ostrivan {

// The choice stored in the settings file; Automatic when none is.
LanguageChoice StoredLanguageChoice(const std::filesystem::path& dataDirectory);

// Puts the language of the stored choice in use, for the system's UI languages. The game calls
// it once, before its first window is made.
void UseStoredLanguage(const std::filesystem::path& dataDirectory);

// The Options menu's language submenu: automatic, Japanese and English, one checked. A choice
// is stored at once and takes effect at once: the texts of every window follow through
// QEvent::LanguageChange, and nothing else in the game changes. Its item, for the caller to put
// into `options`, is answered; the submenu itself is made when `options` first opens.
QAction* NewLanguageItem(QMenu& options, const std::filesystem::path& dataDirectory);

} // namespace ostrivan
