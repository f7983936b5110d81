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

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace ostrivan {

namespace {

constexpr float kPreviewLeft = 32;
constexpr float kPreviewTop = 24;

constexpr std::array<ControlPlace, 3> kLabels = {{
    {"Label1_0", "R", {216, 32, 17, 17}},
    {"Label1_1", "G", {216, 72, 17, 17}},
    {"Label1_2", "B", {216, 112, 17, 17}},
}};
// The sliders' labels show only a letter; a screen reader says the colour.
constexpr std::array<const char*, 3> kSliderNames = {"赤", "緑", "青"};
constexpr std::array<QRect, 3> kSliders = {{
    {240, 24, 137, 17},
    {240, 64, 137, 17},
    {240, 104, 137, 17},
}};
constexpr std::array<ControlPlace, 2> kPieceButtons = {{
    {"BtnPiece_0", "", {96, 152, 49, 33}},
    {"BtnPiece_1", "", {160, 152, 49, 33}},
}};
// The triangles are pictures; these are the buttons' names for assistive technology.
constexpr std::array<const char*, 2> kPieceButtonNames = {"前のピース", "次のピース"};
constexpr ControlPlace kSet{"BtnSet", "設定", {280, 152, 57, 33}};
constexpr std::array<ControlPlace, 2> kRestore = {{
    {"BtnRestore_0", "標準値に戻す", {16, 208, 89, 33}},
    {"BtnRestore_1", "保存値に戻す", {112, 208, 89, 33}},
}};
constexpr ControlPlace kSave{"BtnSave", "保存する", {208, 208, 81, 33}};
constexpr ControlPlace kClose{"BtnClose", "閉じる", {304, 208, 81, 33}};

} // namespace

DialogColor::DialogColor(GameState& game, ColourStore& colours, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), m_game(game), m_colours(colours)
{
    // No cancel button: Esc is the close box, which applies nothing.
    new DialogSetup(this, {"DialogColor",
                           QString::fromUtf8("ｶﾗｰ設定"),
                           {402, 262},
                           {184, 250},
                           true,
                           true,
                           DialogLook::Esc::CloseBox});

    m_preview = new PiecePreview(this);
    m_preview->setObjectName(QStringLiteral("Piece1"));
    m_preview->setAccessibleName(QString::fromUtf8("見本"));
    PieceControlModel& preview = m_preview->model();
    preview.setVisible(false);
    preview.move(kPreviewLeft, kPreviewTop);
    m_preview->showModel();

    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        auto* label = new QLabel(QString::fromUtf8(kLabels[i].caption), this);
        label->setObjectName(QString::fromLatin1(kLabels[i].name));
        label->setGeometry(kLabels[i].geometry);
        m_labels[i] = label;

        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(QStringLiteral("Slider1_%1").arg(i));
        slider->setGeometry(kSliders[i]);
        slider->setRange(0, 255);
        slider->setSingleStep(1);
        slider->setPageStep(16);
        slider->setAccessibleName(QString::fromUtf8(kSliderNames[i]));
        label->setBuddy(slider);
        connect(slider, &QSlider::valueChanged, this, &DialogColor::onSliderChanged);
        m_sliders[i] = slider;
    }

    for (std::size_t i = 0; i < kPieceButtons.size(); ++i) {
        auto* button = new TriangleButton(
            i == 0 ? TriangleButton::Direction::Left : TriangleButton::Direction::Right, this);
        button->setObjectName(QString::fromLatin1(kPieceButtons[i].name));
        button->setGeometry(kPieceButtons[i].geometry);
        button->setAutoDefault(false);
        button->setAccessibleName(QString::fromUtf8(kPieceButtonNames[i]));
        const int step = i == 0 ? -1 : 1;
        connect(button, &QPushButton::clicked, this, [this, step] { PieceSet(m_curPiece + step); });
        m_pieceButtons[i] = button;
    }

    m_set = MakeButton(this, kSet);
    connect(m_set, &QPushButton::clicked, this, &DialogColor::onSet);
    for (std::size_t i = 0; i < kRestore.size(); ++i) {
        m_restore[i] = MakeButton(this, kRestore[i]);
        const int index = static_cast<int>(i);
        connect(m_restore[i], &QPushButton::clicked, this, [this, index] { onRestore(index); });
    }
    m_save = MakeButton(this, kSave);
    connect(m_save, &QPushButton::clicked, this, &DialogColor::onSave);
    m_close = MakeButton(this, kClose);
    connect(m_close, &QPushButton::clicked, this, &DialogColor::onClose);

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

const PieceControlModel& DialogColor::preview() const
{
    return m_preview->model();
}

void DialogColor::recolourPreview(Colour c)
{
    m_preview->model().ColorSet(c);
    m_preview->showModel();
}

void DialogColor::PieceSet(int n)
{
    if (n <= 0)
        n = kPieceCount;
    else if (n > kPieceCount)
        n = 1;
    m_curPiece = static_cast<std::int16_t>(n);

    const Colour c = m_colours.UsrColor(m_curPiece);
    setSliders(c);

    PieceInfo info;
    PieceInfoGet(m_game, m_curPiece, info);
    const BoardGeometry geometry(m_game.board);
    const PieceShape& shape = info.Shape;
    PieceControlModel& preview = m_preview->model();
    preview.setVisible(false);
    preview.setWidth(geometry.controlExtent(shape.width));
    preview.setHeight(geometry.controlExtent(shape.height));
    preview.Format(m_game.board.cellSize, kShadowOffset, shape.width, shape.height, c, shape.cells);
    preview.setVisible(true);
    m_preview->setLetter(m_letters ? PieceLetter(m_curPiece) : 0);
    m_preview->showModel();
    m_preview->setAccessibleDescription(
        tr("ピース %1 %2").arg(m_curPiece).arg(QLatin1Char(PieceLetter(m_curPiece))));
}

void DialogColor::setLettersShown(bool shown)
{
    m_letters = shown;
    m_preview->setLetter(shown ? PieceLetter(m_curPiece) : 0);
}

Colour DialogColor::sliderColour() const
{
    return RgbColour(m_sliders[0]->value(), m_sliders[1]->value(), m_sliders[2]->value());
}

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

void DialogColor::onSet()
{
    m_colours.setUsrColor(m_curPiece, sliderColour());
}

void DialogColor::onRestore(int index)
{
    if (index == 0)
        m_colours.RestoreStandard();
    else
        m_colours.GetUsrColor();
    const Colour c = m_colours.UsrColor(m_curPiece);
    setSliders(c);
    recolourPreview(c);
}

void DialogColor::onSave()
{
    // The colours would be gone at the next start: say so, as registration does.
    if (!m_colours.SetUsrColor())
        ShowMessage(this, QString::fromUtf8(kAppTitle),
                    FileCantOpenMessage(m_colours.settingsFile()));
}

void DialogColor::onClose()
{
    for (int n = 1; n <= kPieceCount; ++n)
        PieceColorApply(m_game, n, m_colours.UsrColor(n));
    emit coloursApplied();
    // Hidden, not closed: closing would discard the window and its state.
    hide();
}

void DialogColor::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    // The close box discards the window. Not through Qt::WA_DeleteOnClose: a modal showing
    // would then delete the dialog after "閉じる" as well, which only hides it.
    if (event->isAccepted())
        deleteLater();
}

} // namespace ostrivan
