#include "history/DialogHist.h"

#include "help/AppInfo.h"
#include "history/HistoryLineDelegate.h"
#include "history/HistoryListModel.h"
#include "history/HistoryListView.h"
#include "history/HistoryMessages.h"
#include "history/Pattern.h"
#include "pieces/Pieces.h"
#include "platform/DialogFrame.h"
#include "platform/DialogSetup.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/Retranslate.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace ostrivan {

namespace {

constexpr std::array<ControlPlace, 3> kLabels = {{
    {"Label1", QT_TRANSLATE_NOOP("ostrivan::DialogHist", "登録数"), {24, 16, 41, 17}},
    {"Label2", "0", {72, 16, 33, 17}},
    {"Label3", "", {120, 16, 73, 17}},
}};
// The longest texts of Label2 and Label3, once every arrangement has been found.
constexpr std::array<const char*, 3> kWidestTexts = {"", " 9356", "( 9356/ 9356)"};
constexpr QRect kList{16, 48, 177, 280};
constexpr std::array<ControlPlace, 3> kCommands = {{
    {"Command1_0", "⇔", {16, 344, 25, 25}},
    {"Command1_1", "", {48, 344, 25, 25}},
    {"Command1_2", "Ζ", {80, 344, 25, 25}},
}};
constexpr ControlPlace kCancel{
    "CancelButton", QT_TRANSLATE_NOOP("ostrivan::DialogHist", "閉じる"), {128, 344, 65, 25}};
// On the square the three buttons reach only four of a pattern's eight forms; a quarter turn
// with them reaches all eight. It stands after the other three, the close button made narrower.
constexpr ControlPlace kQuarterTurn{"Command1_3", "90", {112, 344, 25, 25}};
constexpr QRect kCancelBesideQuarterTurn{144, 344, 49, 25};
constexpr const char* kQuarterTurnName = QT_TRANSLATE_NOOP("ostrivan::DialogHist", "左90度回転");
constexpr const char* kQuarterTurnDescription =
    QT_TRANSLATE_NOOP("ostrivan::DialogHist", "盤面のパターンを左に90度回転します");
// What a screen reader says for the three buttons: the sign each shows and what it does (the
// upright arrow is a picture, so its button has no caption of its own; its name carries the
// up-down arrow it looks like).
constexpr std::array<const char*, 3> kCommandNames = {
    QT_TRANSLATE_NOOP("ostrivan::DialogHist", "⇔ 左右反転"),
    QT_TRANSLATE_NOOP("ostrivan::DialogHist", "⇕ 上下反転"),
    QT_TRANSLATE_NOOP("ostrivan::DialogHist", "Ζ 180度回転"),
};
// A sign alone does not say what its button does; the pointer's tip says it in words.
constexpr std::array<const char*, 3> kCommandTips = {
    QT_TRANSLATE_NOOP("ostrivan::DialogHist", "左右反転"),
    QT_TRANSLATE_NOOP("ostrivan::DialogHist", "上下反転"),
    QT_TRANSLATE_NOOP("ostrivan::DialogHist", "180度回転"),
};
constexpr std::array<const char*, 3> kCommandDescriptions = {
    QT_TRANSLATE_NOOP("ostrivan::DialogHist", "盤面のパターンを左右反転します"),
    QT_TRANSLATE_NOOP("ostrivan::DialogHist", "盤面のパターンを上下反転します"),
    QT_TRANSLATE_NOOP("ostrivan::DialogHist", "盤面のパターンを180度回転します"),
};

// The left-right arrow stood upright, as vertical writing sets it, for the up-down mirror.
QIcon UprightArrow(const QFont& font, const QColor& colour)
{
    const QString arrow = QString::fromUtf8("⇔");
    const QFontMetrics metrics(font);
    const int side = std::max(metrics.horizontalAdvance(arrow), metrics.height());
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setFont(font);
    painter.setPen(colour);
    painter.translate(side / 2.0, side / 2.0);
    painter.rotate(90);
    painter.translate(-side / 2.0, -side / 2.0);
    painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, arrow);
    painter.end();
    return QIcon(pixmap);
}

} // namespace

bool PatternPutOnBoard(GameState& game, const Pattern& pattern)
{
    // Laid out from a board that stayed as it was, the pieces would jump for nothing.
    if (!BoardShow(game.board, pattern))
        return false;
    PieceLayoutFromBoard(game);
    return true;
}

DialogHist::DialogHist(GameState& game, HistoryFiles files, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), m_game(game), m_files(std::move(files))
{
    new DialogSetup(this, {"DialogHist", QString(), {209, 376}, {184, 250}});

    for (std::size_t i = 0; i < kLabels.size(); ++i) {
        auto* label = new QLabel(QString::fromUtf8(kLabels[i].caption), this);
        label->setObjectName(QString::fromLatin1(kLabels[i].name));
        label->setGeometry(kLabels[i].geometry);
        UseLayoutFont(label, i == 0 ? FontUse::Text : FontUse::Figures);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_labels[i] = label;
    }

    m_model = new HistoryListModel(m_files, this);
    m_list = new HistoryListView(this);
    m_list->setObjectName(QStringLiteral("ListHist"));
    m_list->setGeometry(kList);
    // Fixed-pitch like the labels, so the numbers, dates and times stand in columns.
    UseLayoutFont(m_list, FontUse::Figures);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setItemDelegate(new HistoryLineDelegate(m_list));
    m_list->setModel(m_model);
    m_list->viewport()->installEventFilter(this);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DialogHist::onSelectionChanged);

    for (std::size_t i = 0; i < kCommands.size(); ++i) {
        m_commands[i] = MakeButton(this, kCommands[i], "ostrivan::DialogHist");
        const int index = static_cast<int>(i);
        connect(m_commands[i], &QPushButton::clicked, this, [this, index] { onCommand(index); });
    }
    QPushButton* upright = m_commands[1];
    const QIcon arrow =
        UprightArrow(upright->font(), upright->palette().color(QPalette::ButtonText));
    upright->setIcon(arrow);
    upright->setIconSize(arrow.availableSizes().value(0));

    m_cancel = MakeButton(this, kCancel, "ostrivan::DialogHist");
    if (m_files.board.has(BoardSymmetry::Rotate90)) {
        m_quarterTurn = MakeButton(this, kQuarterTurn, "ostrivan::DialogHist");
        connect(m_quarterTurn, &QPushButton::clicked, this, [this] { onQuarterTurn(); });
        m_cancel->setGeometry(kCancelBesideQuarterTurn);
    }
    OnLanguageChange(this, [this] { retranslate(); });
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::hide);

    setTabOrder(m_cancel, m_list);
    setTabOrder(m_list, m_commands[0]);
    setTabOrder(m_commands[0], m_commands[1]);
    setTabOrder(m_commands[1], m_commands[2]);
    if (m_quarterTurn != nullptr)
        setTabOrder(m_commands[2], m_quarterTurn);
    m_cancel->setFocus();
}

void DialogHist::retranslate()
{
    setWindowTitle(tr("履歴"));
    m_labels[0]->setText(tr(kLabels[0].caption));
    // The layout's 73 pixels cut the closing parenthesis off the coverage from 250 records on:
    // each number label is as wide as its longest text needs, never narrower than the layout's.
    for (std::size_t i = 1; i < kLabels.size(); ++i) {
        QLabel* label = m_labels[i];
        const int wide =
            label->fontMetrics().horizontalAdvance(QString::fromLatin1(kWidestTexts[i]));
        label->resize(std::max(kLabels[i].geometry.width(), wide + 2 * label->margin()),
                      label->height());
    }
    m_list->setAccessibleName(tr("登録したパターン"));
    for (std::size_t i = 0; i < kCommands.size(); ++i) {
        m_commands[i]->setAccessibleName(tr(kCommandNames[i]));
        m_commands[i]->setAccessibleDescription(tr(kCommandDescriptions[i]));
        m_commands[i]->setToolTip(tr(kCommandTips[i]));
    }
    if (m_quarterTurn != nullptr) {
        m_quarterTurn->setAccessibleName(tr(kQuarterTurnName));
        m_quarterTurn->setAccessibleDescription(tr(kQuarterTurnDescription));
        m_quarterTurn->setToolTip(tr(kQuarterTurnName));
    }
}

void DialogHist::FileLst()
{
    const std::int64_t entries = m_model->reload();
    m_labels[1]->setText(QString::fromStdString(CountText(entries)));
    m_labels[2]->setText(QString::fromStdString(CoverageText(entries, m_files.board)));
    // Each opening starts with the close button, as the first in the keyboard order.
    m_cancel->setFocus();
}

bool DialogHist::eventFilter(QObject* watched, QEvent* event)
{
    // Clicking the line already selected changes no selection, yet shows its record again:
    // the board may show a mirrored form of it by now.
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton && press->modifiers() == Qt::NoModifier) {
            const QModelIndex index = m_list->indexAt(press->position().toPoint());
            if (index.isValid() && m_list->selectionModel()->isSelected(index))
                showRecord(index.row());
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DialogHist::onSelectionChanged()
{
    const QModelIndexList selected = m_list->selectionModel()->selectedIndexes();
    if (selected.size() == 1)
        showRecord(selected.front().row());
}

bool DialogHist::hasSelection() const
{
    return m_list->selectionModel()->hasSelection();
}

void DialogHist::showRecord(int row)
{
    Pattern pattern{};
    // Laid out, a record of other shapes would change the pieces until the program ends.
    if (FileGet(m_files, row + 1, pattern) && PatternHoldsThePieces(pattern)) {
        putOnBoard(pattern);
        return;
    }
    // Shown once the list has finished with the click or key that got here.
    QTimer::singleShot(0, this, [this] {
        ShowMessage(this, QString::fromUtf8(kAppTitle), RecordGetErrorMessage());
    });
}

void DialogHist::onCommand(int index)
{
    if (!hasSelection())
        return;
    const Pattern shown = BoardGet(m_game.board);
    const Pattern turned = index == 0   ? PatternMirrorLR(shown)
                           : index == 1 ? PatternMirrorUD(shown)
                                        : PatternRotate180(shown);
    putOnBoard(turned);
}

void DialogHist::onQuarterTurn()
{
    if (!hasSelection())
        return;
    putOnBoard(PatternTransformed(BoardGet(m_game.board), BoardSymmetry::Rotate90));
}

void PatternPutOnBoardAsStep(GameState& game, const Pattern& pattern,
                             const std::function<void(const std::function<void()>&)>& runStep)
{
    const auto put = [&game, &pattern] { PatternPutOnBoard(game, pattern); };
    if (runStep)
        runStep(put);
    else
        put();
}

void DialogHist::putOnBoard(const Pattern& pattern)
{
    PatternPutOnBoardAsStep(m_game, pattern, m_runStep);
    emit boardShown();
}

} // namespace ostrivan
