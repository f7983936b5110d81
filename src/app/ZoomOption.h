#pragma once

#include <filesystem>

class QAction;
class QMenu;
class QWidget;

namespace ostrivan {

class BoardView;
class StoredSettings;

// The Options menu's zoom submenu: the view at one, two or three times its size, remembered in the
// settings file; the view takes the stored choice at once. Answers the item of `options` that
// opens it, for the caller to put there; the submenu is made when `options` first opens.
QAction* NewZoomItem(BoardView& view, const StoredSettings& stored, QMenu& options,
                     QWidget& window);

} // namespace ostrivan
