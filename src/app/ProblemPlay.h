#pragma once

#include "pieces/GameState.h"
#include "problems/BestTime.h"
#include "problems/PlayClock.h"
#include "problems/Problem.h"
#include "undo/PositionSnapshot.h"

#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QTimer;
class QWidget;

namespace ostrivan {

class StoredSettings;
class TilingService;

// Problems and the play clock: the Game menu's problems submenu (three levels and the day's
// problem), the options that show the elapsed time and keep the game at exit, the time in the
// status bar, the best times in the settings file, and the game kept in `Ostrivan.pos` across a
// restart.
class ProblemPlay : public QObject
{
    Q_OBJECT

public:
    using StepRunner = std::function<void(const std::function<void()>&)>;

    // `runStep` runs a change of the position as one undo step, as the window does for a new
    // game. The status bar is the window's, shared with the solver's count, and asked for only
    // when the clock is first shown.
    ProblemPlay(QWidget& window, GameState& game, const StoredSettings& stored,
                TilingService& service, std::function<QStatusBar&()> bar, StepRunner runStep);

    // The item of the Game menu that opens the problems' submenu, made when `game` first opens;
    // called once, and the caller puts the item into `game`.
    QAction* submenuIn(QMenu& game);
    QAction* clockOption() const { return m_clockOption; }
    QAction* keepOption() const { return m_keepOption; }

    // What the clock and the day's problem read; a monotonic clock and the local date unless a
    // test fixes them. A running clock goes on from the time it shows.
    void setTimeSource(std::function<Millis()> now);
    void setDateSource(std::function<CalendarDate()> today) { m_today = std::move(today); }

    // After every change of the position: the first move starts the clock, a complete board
    // stops it and, for a problem, keeps or beats its best time.
    void observe();
    // A new game or a pattern from the history: no problem, the clock waiting again.
    void startFree();
    // The hint helped with this game: a problem finished now keeps no record.
    void markHinted();
    // The laid pieces of the problem being played, which nothing may move.
    PieceSet fixedPieces() const;
    const ProblemKind& problem() const { return m_kind; }
    bool hinted() const { return m_hinted; }
    const PlayClock& clock() const { return m_clock; }

    // At start-up, with the option on: shows the game kept at the last exit. False when there
    // is none to show.
    bool resume();
    // At exit: keeps the game with the option on, and drops a kept one with it off.
    void keep();

    // Shows the time as it is now; the window's timer calls it every second.
    void tick();
    QString clockText() const;

private:
    void enableItems();
    void ask(ProblemKind kind);
    void finish();
    // Whether the problem's laid pieces still lie where it put them (an undo may have gone back
    // past the problem).
    bool problemIntact() const;
    void restart();
    void showClock();
    QLabel& clockLabel();
    void nameMenu(QMenu& menu) const;

    QWidget& m_window;
    GameState& m_game;
    const std::filesystem::path m_directory;
    TilingService& m_service;
    StepRunner m_runStep;
    std::function<Millis()> m_now;
    std::function<CalendarDate()> m_today;
    // Seeded when the first problem is drawn, not at start: a seed from the system's entropy takes
    // about 14 microseconds on a virtual machine, more than half of making this object, and
    // most games never ask for a problem.
    std::optional<std::mt19937> m_random;

    ProblemKind m_kind;
    Position m_laid{};
    bool m_hinted = false;
    PlayClock m_clock;
    // The position the last observation saw, so that only a change counts as a move.
    std::optional<PositionSnapshot> m_seen;
    // How the board was finished, kept as a value and worded when shown, so that a change of
    // language words it anew. No result: a finish that competes for no best time.
    struct Finished
    {
        std::optional<FinishResult> result;
        int seconds = 0;
    };
    std::optional<Finished> m_finished;

    QAction* m_item = nullptr;
    // The submenu's items, in it once it has opened.
    std::vector<QAction*> m_items;
    QAction* m_clockOption = nullptr;
    QAction* m_keepOption = nullptr;
    std::function<QStatusBar&()> m_bar;
    // Made with the clock's first showing.
    QLabel* m_text = nullptr;
    QTimer* m_timer = nullptr;
};

} // namespace ostrivan
