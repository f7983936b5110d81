#pragma once

#include "history/PatternFiles.h"
#include "pieces/GameState.h"
#include "solver/RegistrationWatch.h"

#include <QObject>

#include <vector>

class QAction;
class QLabel;
class QMainWindow;
class QStatusBar;

namespace ostrivan {

class TilingService;

// The option "解の数を表示(&V)" and the status bar it shows below the client area: how many
// completions the placed pieces still have, and how many of those are unregistered. The option
// is remembered in the settings file; the window grows by the bar and shrinks back without it.
class SolverStatus : public QObject
{
    Q_OBJECT

public:
    SolverStatus(QMainWindow& window, const GameState& game, HistoryFiles files,
                 TilingService& service);

    QAction* action() const { return m_action; }
    QStatusBar* bar() const { return m_bar; }
    // The bar also shows while this option of another status text is on.
    void shareBar(QAction* option);
    // Counts again for the position and history as they are now.
    void refresh();

private:
    void onToggled(bool on);
    void showBar();

    const GameState& m_game;
    const HistoryFiles m_files;
    TilingService& m_service;
    RegistrationWatch m_registered;

    QAction* m_action = nullptr;
    QStatusBar* m_bar = nullptr;
    QLabel* m_text = nullptr;
    std::vector<QAction*> m_sharers;
};

} // namespace ostrivan
