#pragma once

#include "pieces/PieceInfo.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

namespace ostrivan {

struct GameState;

// Tells assistive technology what play changed: the selected piece takes the accessible focus
// (so a screen reader says which piece it is), and a piece whose description changed says so.
// Whatever changes the selection (a press, a key, a menu command) arrives as an input event,
// so the game is compared with what was last told once each input event has been handled.
class PieceAccessNotifier : public QObject
{
    Q_OBJECT

public:
    PieceAccessNotifier(const GameState& game, QWidget* surface);
    ~PieceAccessNotifier() override;

    // Compares the game with what was last told and sends the events for the difference.
    void sync();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Told
    {
        int selected = 0;
        std::array<QString, kPieceCount> descriptions;
        QString board;
    };
    Told current() const;

    const GameState& m_game;
    QPointer<QWidget> m_surface;
    Told m_told;
    bool m_syncQueued = false;
};

} // namespace ostrivan
