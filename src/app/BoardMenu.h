#pragma once

#include "board/BoardShape.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace ostrivan {

class StoredSettings;

// The board stored in the settings file, the standard board when none (or none the game offers)
// is stored there.
BoardShape StoredBoard(const StoredSettings& stored);
// Remembers the board in the settings file; false when it could not be stored.
bool StoreBoard(const std::filesystem::path& dataDirectory, const BoardShape& board);

// The submenu "盤の形(&B)": the boards the game offers, the one in use checked. Choosing
// another calls `choose` with it; the menu shows what `showBoard` last said is in use. `item`
// opens it, for the caller to put into `options`; the submenu is made when `options` first
// opens, its items exist from the start.
class BoardMenu : public QObject
{
    Q_OBJECT

public:
    BoardMenu(std::function<void(const BoardShape&)> choose, QMenu& options, QWidget& window);

    QAction* item() const { return m_item; }
    void showBoard(const BoardShape& board);

private:
    std::function<void(const BoardShape&)> m_choose;
    // In the order of kBoardKinds.
    std::vector<QAction*> m_boards;
    QAction* m_item = nullptr;
};

} // namespace ostrivan
