#pragma once

#include <filesystem>

class QMenu;
class QWidget;

namespace ostrivan {

class BoardView;

// The submenu "表示倍率(&Z)": the view at one, two or three times its size, remembered in the
// settings file; the view takes the stored choice at once.
QMenu* NewZoomMenu(BoardView& view, const std::filesystem::path& dataDirectory, QWidget* parent);

} // namespace ostrivan
