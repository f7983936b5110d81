#pragma once

#include <functional>

class QWidget;

namespace ostrivan {

// Runs `words` now, and again each time `owner` is told that the language changed
// (QEvent::LanguageChange), for as long as the owner lives. The one way a control's texts are
// set: put them through tr() inside `words` and they follow the player's choice live.
void OnLanguageChange(QWidget* owner, std::function<void()> words);

} // namespace ostrivan
