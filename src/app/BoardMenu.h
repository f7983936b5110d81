#pragma once

#include "board/BoardShape.h"

#include <QMenu>

#include <filesystem>
#include <functional>
#include <vector>

namespace ostrivan {

// The board stored in the settings file, the standard board when none (or none the game offers)
// is stored there.
BoardShape StoredBoard(const std::filesystem::path& dataDirectory);
// Remembers the board in the settings file; false when it could not be stored.
bool StoreBoard(const std::filesystem::path& dataDirectory, const BoardShape& board);

// The submenu "盤の形(&B)": the boards the game offers, the one in use checked. Choosing
// another calls `choose` with it; the menu shows what `showBoard` last said is in use.
class BoardMenu : public QMenu
{
    Q_OBJECT

public:
    BoardMenu(std::function<void(const BoardShape&)> choose, QWidget* parent);

    void showBoard(const BoardShape& board);

private:
    std::function<void(const BoardShape&)> m_choose;
    // In the order of kBoardKinds; in the menu once it has opened.
    std::vector<QAction*> m_boards;
};

} // namespace ostrivan
