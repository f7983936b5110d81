#pragma once

#include "history/PatternFiles.h"
#include "pieces/GameState.h"
#include "solver/Completions.h"
#include "solver/RegistrationWatch.h"

#include <QObject>

#include <optional>

class QAction;
class QLabel;
class QMainWindow;
class QStatusBar;

namespace ostrivan {

class TilingService;

namespace messages {
inline constexpr const char* kCounting = QT_TRANSLATE_NOOP("ostrivan::SolverStatus", "計算中…");
inline constexpr const char* kNoCompletion =
    QT_TRANSLATE_NOOP("ostrivan::SolverStatus", "この配置からは完成できません");
} // namespace messages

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
    // Counts again for the position and history as they are now.
    void refresh();
    // The status line for a count, or for no count yet while the tilings are being made.
    static QString text(const std::optional<CompletionCount>& count);

private:
    void onToggled(bool on);

    const GameState& m_game;
    const HistoryFiles m_files;
    TilingService& m_service;
    RegistrationWatch m_registered;

    QAction* m_action = nullptr;
    QStatusBar* m_bar = nullptr;
    QLabel* m_text = nullptr;
};

} // namespace ostrivan
