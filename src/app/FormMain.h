#pragma once

#include "colours/ColourStore.h"
#include "history/PatternFiles.h"
#include "pieces/GameChanges.h"
#include "pieces/GameState.h"

#include <QMainWindow>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QMenu;

namespace ostrivan {

class BoardMenu;
class BoardView;
class PlaySteps;
class StoredSettings;
class DialogAbout;
class DialogColor;
class DialogHist;
class DialogGallery;
class RegisteredWatch;
class HintAction;
class ProblemPlay;
class SolverStatus;
class PieceAccessNotifier;

// The main window: the board view, which shows the board and the twelve pieces and takes their
// mouse input, and the menu bar. It owns the game's state.
class FormMain : public QMainWindow
{
    Q_OBJECT

public:
    // dataDirectory holds the record, list and colour settings files.
    explicit FormMain(std::filesystem::path dataDirectory, QWidget* parent = nullptr);
    ~FormMain() override;

    // The registration time source; the local clock unless a test fixes it.
    void setClock(std::function<double()> clock) { m_clock = std::move(clock); }

    GameState& game() { return m_game; }
    ColourStore& colours() { return m_colours; }
    const HistoryFiles& historyFiles() const { return m_files; }
    // The client area: the board, the pieces and their mouse input.
    BoardView* surface() const { return m_view; }
    DialogAbout* howToPlayDialog() const;
    // The gallery once it has been opened.
    DialogGallery* gallery() const;
    // Problems, the play clock and the game kept across a restart.
    ProblemPlay& problems() const { return *m_problems; }

    // Runs an action that changes the position (a hint, a pattern shown) as one undo step.
    void recordStep(const std::function<void()>& action);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Shows a step's report, then brings the board's menu and the undo items up to date.
    void showStep(const GameChanges& changes);
    void createMenus(const StoredSettings& stored);
    // Words the menus and the window in the language in use.
    void retranslate();
    void updatePlayItems();
    // Undo or redo, unless a mouse button is held.
    void travel(std::optional<GameChanges> (PlaySteps::*direction)());
    void startUp();
    void askCompletion();
    void registerPattern();

    // A new game on another board, one undo step back to the old board and position.
    void onBoard(const BoardShape& board);
    // After any step: when the game has moved to another board (chosen, or by undo and redo),
    // the window, the history's files, the remembered choice and the solver follow it.
    void followBoard();
    void onGameNew();
    void onGameExit();
    void onPatternSave();
    void onPatternRef();
    void onGallery();
    void onColor();
    void onAppHowto();
    void onHelpVersion();
    void onUndo();
    void onRedo();
    void onTidy();
    void onHint();
    void onExit();
    // At start-up and after a registration: everything that depends on the position or the
    // registered records looks again.
    void positionChanged();
    // Whatever depends on the position reacts to what a command changed: the clock to any move,
    // the completions and the hint to a change of the cells.
    void changed(const GameChanges& changes);
    void menuCommandDone(const GameChanges& changes);
    void showLetters(bool shown);

    GameState m_game;
    ColourStore m_colours;
    HistoryFiles m_files;
    std::function<double()> m_clock;

    BoardView* m_view = nullptr;
    SolverStatus* m_solverStatus = nullptr;
    HintAction* m_hint = nullptr;
    ProblemPlay* m_problems = nullptr;
    QPointer<DialogHist> m_hist;
    QPointer<DialogGallery> m_gallery;
    RegisteredWatch* m_registered = nullptr;
    QPointer<DialogColor> m_colour;
    QPointer<DialogAbout> m_about;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    // Each menu and item with its source text, worded again when the language changes.
    std::vector<std::pair<QAction*, const char*>> m_captions;
    QAction* m_letters = nullptr;
    BoardMenu* m_boardMenu = nullptr;
    // Reads the game, so it goes before the game does (the last member).
    std::unique_ptr<PieceAccessNotifier> m_accessNotifier;
};

} // namespace ostrivan
