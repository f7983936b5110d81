#pragma once

#include "board/BoardShape.h"
#include "solver/TilingEnumeration.h"

#include <QObject>

#include <deque>
#include <memory>

class QWidget;

namespace ostrivan {

// The process's enumerations of the boards' tilings, owned by the application object so every
// main window of the process shares them and the workers are stopped and joined before the
// application goes. Each board's tilings are made once, on a worker of their own, and kept.
//
// The board in use (the standard board unless told otherwise) is the one whose tilings
// `tilings()` gives and the one made first: after the first frame when the window asks for that,
// at once when it changes later. Any other board's tilings are made when they are first asked
// for by `tilings(shape)`, once the board in use's are ready. Only the user-interface thread calls
// these functions.
class TilingService : public QObject
{
    Q_OBJECT

public:
    // The application's service, made on first use. Needs a QCoreApplication.
    static TilingService& instance();

    // Starts the enumerations once `widget` has painted its first frame, so they never delay it.
    void startAfterFirstPaint(QWidget* widget);
    // Starts them now, unless they have started.
    void start();

    // The board the game is played on. Setting another one emits `ready` (what counted on the old
    // board asks again, and finds null until the new board's tilings are made) and, once started,
    // starts its enumeration unless it has been made.
    void setBoard(const BoardShape& shape);
    const BoardShape& board() const { return m_board; }

    // The board in use's tilings; null until ready.
    std::shared_ptr<const Tilings> tilings() const;
    // Any board's tilings; null until ready. The first call for a board asks for its
    // enumeration.
    std::shared_ptr<const Tilings> tilings(const BoardShape& shape);

signals:
    // A board's tilings are ready, or the board in use changed: whatever `tilings()` gives may
    // differ from before. Emitted on the user-interface thread, when the tilings have just become
    // visible to it: whoever finds them there has been told.
    void ready();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TilingService(QObject* parent);
    ~TilingService() override;

    struct Board
    {
        std::unique_ptr<TilingEnumeration> enumeration;
        // What this thread has been told of: null until `publish` finds the tilings made.
        std::shared_ptr<const Tilings> tilings;
    };

    Board& board(const BoardShape& shape);
    // Starts the board in use's enumeration, and the others asked for once its tilings are ready.
    void startDue();
    // On this thread, after a worker has made a board's tilings.
    void publish();

    const unsigned m_threads;
    BoardShape m_board = kStandardBoard;
    bool m_started = false;
    // One for each board asked for, in the order asked; never removed while the service lives.
    // A deque, so a board's entry stays where it is while another is added behind it.
    std::deque<Board> m_boards;
};

} // namespace ostrivan
