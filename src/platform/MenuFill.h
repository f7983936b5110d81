#pragma once

#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace ostrivan {

// Puts `items` into `menu` (a null item: a separator) when it first opens, before anything of
// it is drawn. Until then the menu costs the window's first frame nothing but its title, while
// its items exist as ever: found, triggered, checked and worded. An item's keys work only while
// it is in a widget of the window, so every item that has keys is given to `window` at once.
void FillOnFirstShow(QMenu& menu, QWidget& window, std::vector<QAction*> items);

} // namespace ostrivan
