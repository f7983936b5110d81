#pragma once

#include <functional>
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

// Makes `item` of `parent` open a submenu: the submenu itself, named `objectName` and titled as
// the item is, is made when `parent` first opens, and filled with `items` when it first opens in
// turn; `made` is told of it then, to word what else it shows. Until then a submenu costs the
// first frame nothing, while its items exist. The caller puts `item` into `parent`.
void SubmenuOnFirstShow(QMenu& parent, QWidget& window, QAction& item, const char* objectName,
                        std::vector<QAction*> items, std::function<void(QMenu&)> made = {});

} // namespace ostrivan
