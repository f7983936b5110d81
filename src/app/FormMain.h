#pragma once

#include "app/MouseRouting.h"
#include "colours/ColourStore.h"
#include "history/PatternFiles.h"
#include "pieces/GameState.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <filesystem>
#include <functional>

class QAction;

namespace ostrivan {

class DialogAbout;
class DialogColor;
class DialogHist;
class HintAction;
class PieceControl;
class SolverStatus;
class SurfaceWidget;

// The main window: the board surface, the twelve piece controls above it and the menu bar. It
// owns the game's state and turns its mouse events into moves.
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
    SurfaceWidget* surface() const { return m_surface; }
    PieceControl* pieceControl(int n) const { return m_pieces[static_cast<std::size_t>(n - 1)]; }
    DialogAbout* howToPlayDialog() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    void startUp();
    void restack();
    void askCompletion();
    void registerPattern();

    void onGameNew();
    void onGameExit();
    void onPatternSave();
    void onPatternRef();
    void onColor();
    void onAppHowto();
    void onHelpVersion();
    void onHint();
    // After anything that can change the completions: a move that places or lifts a piece, a
    // new game, a pattern shown from the history, a registration.
    void positionChanged();

    GameState m_game;
    ColourStore m_colours;
    HistoryFiles m_files;
    MouseRouter m_router;
    std::function<double()> m_clock;

    SurfaceWidget* m_surface = nullptr;
    SolverStatus* m_solverStatus = nullptr;
    HintAction* m_hint = nullptr;
    std::array<PieceControl*, kPieceCount> m_pieces{};
    QPointer<DialogHist> m_hist;
    QPointer<DialogColor> m_colour;
    QPointer<DialogAbout> m_about;
};

} // namespace ostrivan
