#pragma once

#include "history/PatternFiles.h"
#include "pieces/GameState.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QListView;
class QPushButton;

namespace ostrivan {

class HistoryListModel;

// Puts a stored pattern on the board and lays the pieces out on it, as choosing it in the history
// does; false, and nothing changed, for a pattern of another board than the game's.
bool PatternPutOnBoard(GameState& game, const Pattern& pattern);
// The same as one undo step, through the window's step runner when there is one.
void PatternPutOnBoardAsStep(GameState& game, const Pattern& pattern,
                             const std::function<void(const std::function<void()>&)>& runStep);

// The history dialog: lists the registered patterns, puts the chosen one on the board and
// mirrors or turns what the board shows (on the square also by a quarter turn). Modal; "閉じる"
// hides it and leaves the pattern shown.
class DialogHist : public QDialog
{
    Q_OBJECT

public:
    DialogHist(GameState& game, HistoryFiles files, QWidget* parent);

    // Refills the list and the two labels from the list file.
    void FileLst();

    // What puts a pattern on the board goes through `runner`, so the main window can keep it as
    // a step of its own; without one it simply runs.
    using StepRunner = std::function<void(const std::function<void()>&)>;
    void setStepRunner(StepRunner runner) { m_runStep = std::move(runner); }

signals:
    // A pattern now lies on the board, and the pieces on its cells.
    void boardShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate();
    void onSelectionChanged();
    bool hasSelection() const;
    void showRecord(int row);
    void onCommand(int index);
    void onQuarterTurn();
    void putOnBoard(const Pattern& pattern);

    GameState& m_game;
    HistoryFiles m_files;
    StepRunner m_runStep;

    std::array<QLabel*, 3> m_labels{};
    HistoryListModel* m_model = nullptr;
    QListView* m_list = nullptr;
    std::array<QPushButton*, 3> m_commands{};
    // Only on a board with quarter turns among its symmetries.
    QPushButton* m_quarterTurn = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace ostrivan
