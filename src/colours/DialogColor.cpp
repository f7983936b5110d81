/*
 * Builds a window for editing the piece colours and moves each colour between three places: the
 * sliders, the table in the shared ColourStore, and the pieces in the GameState. PieceSet loads a
 * table entry into the sliders, and moving a slider recolours only the preview. The table takes
 * the mixed colour in onSet, so a mix that was not set is lost when another piece is chosen.
 * Saving writes the table to its file, while onClose copies the table to the pieces; neither does
 * the other's work.
 */
#include "colours/DialogColor.h"

#include "board/BoardReading.h"
#include "colours/TriangleButton.h"
#include "help/AppInfo.h"
#include "history/HistoryMessages.h"
#include "piece_view/PiecePreview.h"
#include "pieces/Pieces.h"
#include "platform/DialogFrame.h"
#include "platform/DialogSetup.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/Retranslate.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace ostrivan {

namespace {

constexpr QPoint kPreviewAt{32, 24};

// Red, green, blue: sliderColour and setSliders rely on this order, and kSliders and kSliderNames
// are matched to it by index.
constexpr std::array<ControlPlace, 3> kLabels = {{
    {"Label1_0", "R", {216, 32, 17, 17}},
    {"Label1_1", "G", {216, 72, 17, 17}},
    {"Label1_2", "B", {216, 112, 17, 17}},
}};
// The sliders' labels show only a letter; a screen reader says the colour.
constexpr std::array<const char*, 3> kSliderNames = {
    QT_TRANSLATE_NOOP("ostrivan::DialogColor", "赤"),
    QT_TRANSLATE_NOOP("ostrivan::DialogColor", "緑"),
    QT_TRANSLATE_NOOP("ostrivan::DialogColor", "青"),
};
constexpr std::array<QRect, 3> kSliders = {{
    {240, 24, 137, 17},
    {240, 64, 137, 17},
    {240, 104, 137, 17},
}};
// The position decides the behaviour: the first button points left and steps back, the second
// points right and steps forward.
constexpr std::array<ControlPlace, 2> kPieceButtons = {{
    {"BtnPiece_0", "", {96, 152, 49, 33}},
    {"BtnPiece_1", "", {160, 152, 49, 33}},
}};
// The triangles are pictures; these are the buttons' names for assistive technology.
constexpr std::array<const char*, 2> kPieceButtonNames = {
    QT_TRANSLATE_NOOP("ostrivan::DialogColor", "前のピース"),
    QT_TRANSLATE_NOOP("ostrivan::DialogColor", "次のピース"),
};
constexpr ControlPlace kSet{
    "BtnSet", QT_TRANSLATE_NOOP("ostrivan::DialogColor", "設定"), {280, 152, 57, 33}};
// The position is the index passed to onRestore: 0 for the standard colours, 1 for those in the
// settings file.
constexpr std::array<ControlPlace, 2> kRestore = {{
    {"BtnRestore_0", QT_TRANSLATE_NOOP("ostrivan::DialogColor", "標準値に戻す"), {16, 208, 89, 33}},
    {"BtnRestore_1",
     QT_TRANSLATE_NOOP("ostrivan::DialogColor", "保存値に戻す"),
     {112, 208, 89, 33}},
}};
constexpr ControlPlace kSave{
    "BtnSave", QT_TRANSLATE_NOOP("ostrivan::DialogColor", "保存する"), {208, 208, 81, 33}};
constexpr ControlPlace kClose{
    "BtnClose", QT_TRANSLATE_NOOP("ostrivan::DialogColor", "閉じる"), {304, 208, 81, 33}};

} // namespace

// Game and colour table are held by reference, so both must outlive the dialog. Until PieceSet is
// called the sliders stand at 0 and the preview has no look to recolour.
DialogColor::DialogColor(GameState& game, ColourStore& colours, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), m_game(game), m_colours(colours)
{
    // No cancel button: Esc is the close box, which applies nothing.
    new DialogSetup(
        this,
        {"DialogColor", QString(), {402, 262}, {184, 250}, true, true, DialogLook::Esc::CloseBox});

    m_preview = new PiecePreview(this);
    m_preview->setObjectName(QStringLiteral("Piece1"));

    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        auto* label = new QLabel(QString::fromUtf8(kLabels[i].caption), this);
        label->setObjectName(QString::fromLatin1(kLabels[i].name));
        label->setGeometry(kLabels[i].geometry);
        m_labels[i] = label;

        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(QStringLiteral("Slider1_%1").arg(i));
        slider->setGeometry(kSliders[i]);
        // One slider step is one colour level; without this Qt's default range would stop at 99.
        slider->setRange(0, 255);
        slider->setSingleStep(1);
        slider->setPageStep(16);
        label->setBuddy(slider);
        // The slot reads all three sliders, so no value may change before this loop has filled
        // m_sliders.
        connect(slider, &QSlider::valueChanged, this, &DialogColor::onSliderChanged);
        m_sliders[i] = slider;
    }

    for (std::size_t i = 0; i < kPieceButtons.size(); ++i) {
        auto* button = new TriangleButton(
            i == 0 ? TriangleButton::Direction::Left : TriangleButton::Direction::Right, this);
        button->setObjectName(QString::fromLatin1(kPieceButtons[i].name));
        button->setGeometry(kPieceButtons[i].geometry);
        // A push button in a QDialog is auto-default unless told otherwise, and Enter could then
        // step to another piece.
        button->setAutoDefault(false);
        const int step = i == 0 ? -1 : 1;
        // The step is captured by value because it ends with the loop pass. PieceSet does the
        // wrapping, so the sum may be 0 or 13 here.
        connect(button, &QPushButton::clicked, this, [this, step] { PieceSet(m_curPiece + step); });
        m_pieceButtons[i] = button;
    }

    m_set = MakeButton(this, kSet, "ostrivan::DialogColor");
    connect(m_set, &QPushButton::clicked, this, &DialogColor::onSet);
    for (std::size_t i = 0; i < kRestore.size(); ++i) {
        m_restore[i] = MakeButton(this, kRestore[i], "ostrivan::DialogColor");
        const int index = static_cast<int>(i);
        connect(m_restore[i], &QPushButton::clicked, this, [this, index] { onRestore(index); });
    }
    m_save = MakeButton(this, kSave, "ostrivan::DialogColor");
    connect(m_save, &QPushButton::clicked, this, &DialogColor::onSave);
    m_close = MakeButton(this, kClose, "ostrivan::DialogColor");
    OnLanguageChange(this, [this] { retranslate(); });
    connect(m_close, &QPushButton::clicked, this, &DialogColor::onClose);

    // Each call starts from the widget the previous one ended with. A control added in between
    // needs the calls on both sides of it changed, or the chain breaks.
    setTabOrder(m_sliders[0], m_sliders[1]);
    setTabOrder(m_sliders[1], m_sliders[2]);
    setTabOrder(m_sliders[2], m_pieceButtons[0]);
    setTabOrder(m_pieceButtons[0], m_pieceButtons[1]);
    setTabOrder(m_pieceButtons[1], m_set);
    setTabOrder(m_set, m_restore[0]);
    setTabOrder(m_restore[0], m_restore[1]);
    setTabOrder(m_restore[1], m_save);
    setTabOrder(m_save, m_close);
}

void DialogColor::retranslate()
{
    setWindowTitle(tr("ｶﾗｰ設定"));
    m_preview->setAccessibleName(tr("見本"));
    m_preview->setAccessibleDescription(tr("ピース %1").arg(m_curPiece));
    for (std::size_t i = 0; i < kSliderNames.size(); ++i)
        m_sliders[i]->setAccessibleName(tr(kSliderNames[i]));
    for (std::size_t i = 0; i < kPieceButtonNames.size(); ++i)
        m_pieceButtons[i]->setAccessibleName(tr(kPieceButtonNames[i]));
}

std::optional<PieceLook> DialogColor::preview() const
{
    return m_preview->look();
}

// Works on a copy of the look and changes its colour alone, so shape and cell size stay those of
// the last PieceSet. With no look yet it does nothing.
void DialogColor::recolourPreview(Colour c)
{
    if (std::optional<PieceLook> look = m_preview->look()) {
        look->colour = c;
        m_preview->showLook(*look, kPreviewAt);
    }
}

void DialogColor::PieceSet(int n)
{
    // Stepping back from 1 gives 0 and lands on 12; stepping on from 12 gives 13 and lands on 1.
    // This must come before the table is read, which uses n - 1 as an index without a check.
    if (n <= 0)
        n = kPieceCount;
    else if (n > kPieceCount)
        n = 1;
    m_curPiece = static_cast<std::int16_t>(n);

    const Colour c = m_colours.UsrColor(m_curPiece);
    // Moving the sliders can recolour the look of the previous piece for a moment; the showLook
    // below replaces it with the new piece in its exact colour.
    setSliders(c);

    PieceInfo info;
    PieceInfoGet(m_game, m_curPiece, info);
    // Raised and with the shadow, whatever the piece's look in the game: the preview shows a
    // piece as it is when held.
    m_preview->setLetter(m_letters ? PieceLetter(m_curPiece) : 0);
    m_preview->showLook({info.Shape, c, m_game.board.cellSize, true, true, false}, kPreviewAt);
    m_preview->setAccessibleDescription(
        tr("ピース %1 %2").arg(m_curPiece).arg(QLatin1Char(PieceLetter(m_curPiece))));
}

// The flag is kept as well as applied, so that PieceSet gives the pieces chosen later their
// letters too.
void DialogColor::setLettersShown(bool shown)
{
    m_letters = shown;
    m_preview->setLetter(shown ? PieceLetter(m_curPiece) : 0);
}

Colour DialogColor::sliderColour() const
{
    return RgbColour(m_sliders[0]->value(), m_sliders[1]->value(), m_sliders[2]->value());
}

// Takes apart a 0x00BBGGRR value. For 0x0000C0FF red is 0xFF = 255, green is 0xC000 / 256 = 192
// and blue is 0.
void DialogColor::setSliders(Colour c)
{
    // Red first, then green, then blue; each move recolours the preview on its way.
    m_sliders[0]->setValue(c & 0xFF);
    m_sliders[1]->setValue((c & 0xFF00) / 256);
    m_sliders[2]->setValue((c & 0xFF0000) / 65536);
}

void DialogColor::onSliderChanged()
{
    recolourPreview(sliderColour());
}

// Changes the table in memory only: the file waits for onSave and the game's pieces for onClose.
void DialogColor::onSet()
{
    m_colours.setUsrColor(m_curPiece, sliderColour());
}

// Either button replaces the whole table, not just the current piece's entry. If the file cannot
// be loaded the table stays as it is, and the sliders go back to the current piece's entry in it.
void DialogColor::onRestore(int index)
{
    if (index == 0)
        m_colours.RestoreStandard();
    else
        m_colours.GetUsrColor();
    const Colour c = m_colours.UsrColor(m_curPiece);
    setSliders(c);
    // Qt sends valueChanged only when a value really changes, so the preview is coloured here
    // without depending on it.
    recolourPreview(c);
}

// Saves the table, not the sliders: a mix has to go through onSet first to reach the file.
void DialogColor::onSave()
{
    // The colours would be gone at the next start: say so, as registration does.
    if (!m_colours.SetUsrColor())
        ShowMessage(this, QString::fromUtf8(kAppTitle),
                    FileCantOpenMessage(m_colours.settingsFile()));
}

void DialogColor::onClose()
{
    // Piece numbers run from 1, as UsrColor expects. All pieces have their colours before the
    // signal goes out, so a slot connected directly sees the finished state.
    for (int n = 1; n <= kPieceCount; ++n)
        PieceColorApply(m_game, n, m_colours.UsrColor(n));
    emit coloursApplied();
    // Hidden, not closed: closing would discard the window and its state.
    hide();
}

void DialogColor::closeEvent(QCloseEvent* event)
{
    // The base class comes first because it may refuse the close, and the test below reads its
    // decision. Changes already made to the table outlast the window, as the table belongs to the
    // caller.
    QDialog::closeEvent(event);
    // The close box discards the window. Not through Qt::WA_DeleteOnClose: a modal showing
    // would then delete the dialog after "閉じる" as well, which only hides it.
    if (event->isAccepted())
        deleteLater();
}

} // namespace ostrivan
