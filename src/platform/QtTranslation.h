#pragma once

class QCoreApplication;

namespace ostrivan {

// Gives Qt's own texts (standard buttons, the text boxes' context menus) in Japanese, as the rest
// of the game is. False when Qt's Japanese translation is not installed; Qt then keeps its
// English texts and the game carries on.
bool InstallQtJapanese(QCoreApplication& app);

} // namespace ostrivan
