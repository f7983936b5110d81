#pragma once

#include "board/Board.h"
#include "pieces/PieceInfo.h"

#include <QPointer>
#include <QWidget>

#include <array>

namespace ostrivan {

struct GameState;

// Tells assistive technology what play changed: the selected piece takes the accessible focus
// (so a screen reader says which piece it is), and a piece or the board whose description
// changed says so. Runs after each change the board view shows, whatever made it: a press, a
// key, a menu command or the history dialog.
class PieceAccessNotifier
{
public:
    PieceAccessNotifier(const GameState& game, QWidget* view);
    // Drops the view's accessibility interface, which reads the game, while the game lives.
    ~PieceAccessNotifier();
    PieceAccessNotifier(const PieceAccessNotifier&) = delete;
    PieceAccessNotifier& operator=(const PieceAccessNotifier&) = delete;

    // Compares the game with what was last told and sends the events for the difference.
    void sync();

private:
    struct Told
    {
        int selected = 0;
        std::array<bool, kPieceCount> onBoard{};
        // Where each piece lies and which cells are free: what the descriptions say.
        CellArray cells{};
        // The held piece's corner, which says over which cells it is.
        float heldLeft = 0;
        float heldTop = 0;
        friend bool operator==(const Told&, const Told&) = default;
    };
    Told current() const;
    // The descriptions as of what was last told.
    std::array<QString, kPieceCount> m_pieceTexts;

    const GameState& m_game;
    QPointer<QWidget> m_view;
    Told m_told;
};

} // namespace ostrivan
