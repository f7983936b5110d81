#pragma once

#include <filesystem>

class QAction;

namespace ostrivan {

class BoardView;
class StoredSettings;

// The Options menu's option that keeps the pieces inside the window, off by default and remembered
// in the settings file: when on, the view's router brings a loose piece wholly inside the client
// area after every release, turn and mirror that leaves it partly outside. The action is a child
// of the view.
QAction* NewKeepInsideOption(BoardView& view, const StoredSettings& stored);

} // namespace ostrivan
