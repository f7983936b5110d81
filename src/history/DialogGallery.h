#pragma once

#include "board/Colour.h"
#include "board/PieceShape.h"
#include "history/PatternFiles.h"
#include "history/StoredRecords.h"
#include "pieces/GameState.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QListView;

namespace ostrivan {

class GalleryModel;

// Every registered pattern as a picture of its board, with how many of the packings have been
// found. Not modal: play goes on beside it, and a registration shows up in it at once.
class DialogGallery : public QDialog
{
    Q_OBJECT

public:
    DialogGallery(GameState& game, HistoryFiles files,
                  const std::array<Colour, kPieceCount>& colours, QWidget* parent);

    // What the registered records now amount to, as the window's watch of them read it off the
    // user-interface thread: new registrations appear and the progress counts them.
    void showRegistered(const RegisteredSummary& registered);
    void setColours(const std::array<Colour, kPieceCount>& colours);
    // The pictures, saved ones too, show each piece's letter; larger, so they can be read.
    void setLettersShown(bool shown);

    // As DialogHist's: what puts a pattern on the board runs through it.
    using StepRunner = std::function<void(const std::function<void()>&)>;
    void setStepRunner(StepRunner runner) { m_runStep = std::move(runner); }
    // Asks where to save a picture, given the proposed file name; empty for no save. A file
    // dialog unless a test puts something else in its place.
    using SavePathChooser = std::function<QString(QWidget* parent, const QString& proposed)>;
    void setSavePathChooser(SavePathChooser chooser) { m_chooseSavePath = std::move(chooser); }

    // The picture of record `number` that saving and copying give: the board as the main window
    // shows it, 32 pixels a cell.
    QImage fullPicture(std::int64_t number) const;

signals:
    // A pattern now lies on the board, and the pieces on its cells.
    void boardShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onActivated(int row);
    void showRow(int row);
    void showContextMenu(const QPoint& position);
    void saveCurrent();
    void copyCurrent();
    std::int64_t currentNumber() const;
    void showProgress();
    void layOutPictures(int cellSize);

    GameState& m_game;
    HistoryFiles m_files;
    std::array<Colour, kPieceCount> m_colours;
    StepRunner m_runStep;
    SavePathChooser m_chooseSavePath;

    QLabel* m_progress = nullptr;
    QComboBox* m_order = nullptr;
    GalleryModel* m_model = nullptr;
    QListView* m_list = nullptr;
    QAction* m_save = nullptr;
    QAction* m_copy = nullptr;
    // Until the first summary comes, no progress is shown.
    std::optional<RegisteredSummary> m_registered;
    // A double click's picture, shown once its button is let go.
    int m_pendingRow = -1;
    bool m_letters = false;
};

} // namespace ostrivan
