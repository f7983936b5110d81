#pragma once

#include "app/MouseRouting.h"
#include "app/PlaySteps.h"
#include "colours/ColourStore.h"
#include "history/PatternFiles.h"
#include "pieces/GameState.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <filesystem>
#include <functional>

class QAction;
class QMenu;

namespace ostrivan {

class DialogAbout;
class DialogColor;
class DialogHist;
class PieceControl;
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

    // Runs an action that changes the position (a hint, a pattern shown) as one undo step.
    void recordStep(const std::function<void()>& action);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenus();
    void createPlayItems(QMenu* game);
    void updatePlayItems();
    void onKey(int key, int shift);
    void mouseDown();
    void mouseUp();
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
    void onUndo();
    void onRedo();
    void onTidy();

    GameState m_game;
    ColourStore m_colours;
    HistoryFiles m_files;
    MouseRouter m_router;
    PlaySteps m_steps{m_game, m_router};
    std::function<double()> m_clock;

    SurfaceWidget* m_surface = nullptr;
    std::array<PieceControl*, kPieceCount> m_pieces{};
    QPointer<DialogHist> m_hist;
    QPointer<DialogColor> m_colour;
    QPointer<DialogAbout> m_about;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
};

} // namespace ostrivan
