#pragma once

#include "board/Colour.h"
#include "colours/ColourStore.h"
#include "pieces/GameState.h"
#include "pieces/PieceLook.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <optional>

class QLabel;
class QPushButton;
class QSlider;

namespace ostrivan {

class PiecePreview;
class TriangleButton;

// The colour dialog: steps through the twelve pieces, mixes a colour with three sliders, edits
// the colour table and applies it to the main window's pieces on "閉じる". Modal; "閉じる"
// hides it, the close box discards it without applying anything.
class DialogColor : public QDialog
{
    Q_OBJECT

public:
    DialogColor(GameState& game, ColourStore& colours, QWidget* parent);

    // Makes piece n, wrapped into 1..12, the current one and loads sliders and preview from the
    // table.
    void PieceSet(int n);
    // The preview shows the piece's letter, as the board does.
    void setLettersShown(bool shown);

    int curPiece() const { return m_curPiece; }
    // The preview's look; nothing before the first PieceSet.
    std::optional<PieceLook> preview() const;

signals:
    // "閉じる" has given the main window's pieces the table's colours.
    void coloursApplied();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void retranslate();
    void recolourPreview(Colour c);
    Colour sliderColour() const;
    void setSliders(Colour c);
    void onSliderChanged();
    void onSet();
    void onRestore(int index);
    void onSave();
    void onClose();

    GameState& m_game;
    ColourStore& m_colours;
    std::int16_t m_curPiece = 1;

    PiecePreview* m_preview = nullptr;
    bool m_letters = false;
    std::array<QLabel*, 3> m_labels{};
    std::array<QSlider*, 3> m_sliders{};
    std::array<TriangleButton*, 2> m_pieceButtons{};
    QPushButton* m_set = nullptr;
    std::array<QPushButton*, 2> m_restore{};
    QPushButton* m_save = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace ostrivan
