#include "history/DialogGallery.h"

#include "board/BoardShape.h"
#include "help/AppInfo.h"
#include "history/DialogHist.h"
#include "history/GalleryModel.h"
#include "history/HistoryMessages.h"
#include "history/Pattern.h"
#include "piece_view/PositionPainter.h"
#include "platform/AppIcon.h"
#include "platform/DialogZoom.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/Retranslate.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace ostrivan {

namespace {

// Five pixels a cell and the grid line: the whole standard board in 61 x 37 pixels.
constexpr int kThumbnailCell = 5;
// With the letters shown: 11 pixels a cell.
constexpr int kLetteredCell = 11;
// What a saved or copied picture has: the main window's own cell, 32 pixels with its grid line,
// and so the main window's own picture of the board.
constexpr int kFullCell = 31;

QString ChooseWithFileDialog(QWidget* parent, const QString& proposed)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QFileDialog::getSaveFileName(parent, DialogGallery::tr("画像を保存"),
                                        QDir(folder).filePath(proposed),
                                        DialogGallery::tr("PNG 画像 (*.png)"));
}

} // namespace

DialogGallery::DialogGallery(GameState& game, HistoryFiles files,
                             const std::array<Colour, kPieceCount>& colours, QWidget* parent)
    : QDialog(parent, Qt::Window), m_game(game), m_files(std::move(files)), m_colours(colours),
      m_chooseSavePath(&ChooseWithFileDialog)
{
    setObjectName(QStringLiteral("DialogGallery"));
    setWindowIcon(AppIcon());
    setModal(false);
    setSizeGripEnabled(true);
    FollowDialogZoom(*this);

    m_progress = new QLabel(this);
    m_progress->setObjectName(QStringLiteral("GalleryProgress"));
    UseLayoutFont(m_progress);
    m_progress->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_progress->setFocusPolicy(Qt::NoFocus);

    m_order = new QComboBox(this);
    m_order->setObjectName(QStringLiteral("GalleryOrder"));
    m_order->addItem(QString());
    m_order->addItem(QString());
    auto* orderLabel = new QLabel(this);

    m_model = new GalleryModel(m_files, m_colours, kThumbnailCell, this);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("GalleryList"));
    m_list->setViewMode(QListView::IconMode);
    // A fixed grid laid out by arithmetic: nothing is dragged about, and every picture and
    // caption has the same size.
    m_list->setMovement(QListView::Static);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setUniformItemSizes(true);
    // The first screen is shown once its pictures are laid out; the rest follows in batches
    // between events, so a long file does not hold up the first paint.
    m_list->setLayoutMode(QListView::Batched);
    m_list->setBatchSize(256);
    m_list->setWordWrap(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    UseLayoutFont(m_list, FontUse::Figures);
    layOutPictures(kThumbnailCell);
    m_list->setModel(m_model);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);

    m_save = new QAction(this);
    m_save->setObjectName(QStringLiteral("GallerySave"));
    m_copy = new QAction(this);
    m_copy->setObjectName(QStringLiteral("GalleryCopy"));
    m_copy->setShortcut(QKeySequence::Copy);
    m_copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Ctrl+C works on the current picture without the menu.
    m_list->addAction(m_copy);

    auto* top = new QHBoxLayout;
    top->addWidget(m_progress, 1);
    top->addWidget(orderLabel);
    top->addWidget(m_order);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    resize(m_list->gridSize().width() * 4 + 48, m_list->gridSize().height() * 5 + 64);

    connect(m_list, &QListView::activated, this,
            [this](const QModelIndex& index) { onActivated(index.row()); });
    m_list->viewport()->installEventFilter(this);
    connect(m_list, &QWidget::customContextMenuRequested, this, &DialogGallery::showContextMenu);
    connect(m_order, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_model->setOrder(index == 1 ? GalleryModel::Order::Date : GalleryModel::Order::Number);
    });
    connect(m_save, &QAction::triggered, this, &DialogGallery::saveCurrent);
    connect(m_copy, &QAction::triggered, this, &DialogGallery::copyCurrent);

    OnLanguageChange(this, [this, orderLabel] {
        setWindowTitle(tr("ギャラリー"));
        m_order->setItemText(0, tr("番号順"));
        m_order->setItemText(1, tr("日付順"));
        m_order->setAccessibleDescription(tr("並べ替え"));
        m_order->view()->setAccessibleName(tr("並べ替え"));
        orderLabel->setText(tr("並べ替え:"));
        m_list->setAccessibleName(tr("登録したパターン"));
        m_save->setText(tr("画像を保存..."));
        m_copy->setText(tr("コピー"));
        m_progress->clear();
        showProgress();
    });
}

void DialogGallery::showRegistered(const RegisteredSummary& registered)
{
    m_model->setCount(registered.records);
    m_registered = registered;
    showProgress();
}

void DialogGallery::showProgress()
{
    if (!m_registered)
        return;
    const std::int64_t distinct = m_registered->distinct;
    const std::int64_t forms = FormCount(m_files.board);
    const QString text = tr("発見したパターン %1 / %2 (盤の向きを含めて %3 / %4)")
                             .arg(distinct)
                             .arg(DistinctPackingCount(m_files.board))
                             .arg(forms * distinct)
                             .arg(ArrangementCount(m_files.board));
    if (text != m_progress->text()) {
        m_progress->setText(text);
        m_progress->setAccessibleName(text);
    }
}

void DialogGallery::layOutPictures(int cellSize)
{
    const QSize picture = PositionPictureSize(m_files.board, cellSize);
    m_list->setIconSize(picture);
    const QFontMetrics metrics(m_list->font());
    const int captionWidth =
        metrics.horizontalAdvance(QStringLiteral("000000   0000/00/00  00:00:00"));
    m_list->setGridSize(QSize(std::max(captionWidth, picture.width()) + 12,
                              picture.height() + metrics.height() + 14));
}

void DialogGallery::setLettersShown(bool shown)
{
    // A letter needs a cell of a dozen pixels to be read.
    const int cellSize = shown ? kLetteredCell : kThumbnailCell;
    m_letters = shown;
    layOutPictures(cellSize);
    m_model->setLook(cellSize, shown);
}

void DialogGallery::setColours(const std::array<Colour, kPieceCount>& colours)
{
    m_colours = colours;
    m_model->setColours(colours);
}

std::int64_t DialogGallery::currentNumber() const
{
    return m_model->recordNumber(m_list->currentIndex().row());
}

void DialogGallery::onActivated(int row)
{
    // A pattern shown while a button is held would count as part of a gesture on the board,
    // and the main window would keep no step of its own for it.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        m_pendingRow = row;
        return;
    }
    showRow(row);
}

bool DialogGallery::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonRelease &&
        m_pendingRow >= 0 && QGuiApplication::mouseButtons() == Qt::NoButton) {
        const int row = std::exchange(m_pendingRow, -1);
        showRow(row);
    }
    return QDialog::eventFilter(watched, event);
}

void DialogGallery::showRow(int row)
{
    Pattern pattern{};
    // Laid out, a record of other shapes would change the pieces until the program ends.
    if (!FileGet(m_files, m_model->recordNumber(row), pattern) || !PatternHoldsThePieces(pattern)) {
        // Shown once the view has finished with the click or key that got here.
        QTimer::singleShot(0, this, [this] {
            ShowMessage(this, QString::fromUtf8(kAppTitle), RecordGetErrorMessage());
        });
        return;
    }
    PatternPutOnBoardAsStep(m_game, pattern, m_runStep);
    emit boardShown();
}

QImage DialogGallery::fullPicture(std::int64_t number) const
{
    Pattern pattern(m_files.board);
    if (!FileGet(m_files, number, pattern) || !PatternHoldsThePieces(pattern))
        return {};
    return PaintPosition(pattern, m_colours, kFullCell, m_letters);
}

void DialogGallery::showContextMenu(const QPoint& position)
{
    const QModelIndex index = m_list->indexAt(position);
    if (index.isValid())
        m_list->setCurrentIndex(index);
    if (!m_list->currentIndex().isValid())
        return;
    QMenu menu(this);
    menu.addAction(m_save);
    menu.addAction(m_copy);
    menu.exec(m_list->viewport()->mapToGlobal(
        index.isValid() ? position : m_list->visualRect(m_list->currentIndex()).center()));
}

void DialogGallery::saveCurrent()
{
    const std::int64_t number = currentNumber();
    if (number == 0)
        return;
    const QImage image = fullPicture(number);
    if (image.isNull()) {
        ShowMessage(this, QString::fromUtf8(kAppTitle), RecordGetErrorMessage());
        return;
    }
    const QString path = m_chooseSavePath(this, QStringLiteral("Ostrivan-No%1.png").arg(number));
    if (path.isEmpty())
        return;
    if (!image.save(path, "PNG")) {
        ShowMessage(this, QString::fromUtf8(kAppTitle),
                    tr("画像を保存できませんでした: %1").arg(QDir::toNativeSeparators(path)));
    }
}

void DialogGallery::copyCurrent()
{
    const std::int64_t number = currentNumber();
    if (number == 0)
        return;
    const QImage image = fullPicture(number);
    if (!image.isNull())
        QGuiApplication::clipboard()->setImage(image);
}

} // namespace ostrivan
