#pragma once

#include <filesystem>

class QMenu;
class QWidget;

namespace ostrivan {

class BoardView;

// The Options menu's zoom submenu: the view at one, two or three times its size, remembered in the
// settings file; the view takes the stored choice at once.
QMenu* NewZoomMenu(BoardView& view, const std::filesystem::path& dataDirectory, QWidget* parent);

} // namespace ostrivan
