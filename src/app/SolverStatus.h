#pragma once

#include "pieces/GameState.h"
#include "solver/Completions.h"

#include <QObject>
#include <QString>

#include <optional>

#include <vector>

class QAction;
class QLabel;
class QMainWindow;
class QStatusBar;

namespace ostrivan {

class RegisteredWatch;
class StoredSettings;
class TilingService;

// The status line for a count, or for no count yet while the tilings or the registered records
// are being read.
QString StatusText(const std::optional<CompletionCount>& count);
// The hint's message, and the status line's, for a position no completion is left for.
QString NoCompletionText();

// The option "解の数を表示(&V)" and the status bar it shows below the client area: how many
// completions the placed pieces still have, and how many of those are unregistered. The option
// is remembered in the settings file; the window grows by the bar and shrinks back without it.
// While the registered records are being read it says so, and counts once they are known.
class SolverStatus : public QObject
{
    Q_OBJECT

public:
    SolverStatus(QMainWindow& window, const GameState& game, RegisteredWatch& registered,
                 TilingService& service, const StoredSettings& stored);

    QAction* action() const { return m_action; }
    // The window's status bar, made when first asked for.
    QStatusBar& bar();
    // The bar also shows while this option of another status text is on.
    void shareBar(QAction* option);
    // Counts again for the position and history as they are now.
    void refresh();

private:
    void onToggled(bool on);
    void showBar();

    QMainWindow& m_window;
    const GameState& m_game;
    RegisteredWatch& m_registered;
    TilingService& m_service;

    QAction* m_action = nullptr;
    QStatusBar* m_bar = nullptr;
    QLabel* m_text = nullptr;
    std::vector<QAction*> m_sharers;
};

} // namespace ostrivan
